/*
 * Holds the content of one beginner course category as three text properties and five lists
 * declared with LN_CHILD_LIST_PROPERTY. Each list holds objects of the class named in its macro,
 * and the includes above bring in the matching class for each one.
 */
#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoBHJJ.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoBHLX.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoFZJJ.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoFZLX.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfoTZLX.h"

#include <QList>
#include <QObject>
#include <QString>

// Content of one beginner course category.
// Owns the items of its list properties (they become its children).
class WebApiNewChujiCategoryItemInfo : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, jxsfz, setJxsfz)
    LN_PROPERTY(QString, zqzb, setZqzb)
    LN_PROPERTY(QString, zqzz, setZqzz)
    LN_CHILD_LIST_PROPERTY(WebApiNewChujiCategoryItemInfoBHJJ, bhjj, setBhjj)
    LN_CHILD_LIST_PROPERTY(WebApiNewChujiCategoryItemInfoBHLX, bhlx, setBhlx)
    LN_CHILD_LIST_PROPERTY(WebApiNewChujiCategoryItemInfoFZJJ, fzjj, setFzjj)
    LN_CHILD_LIST_PROPERTY(WebApiNewChujiCategoryItemInfoFZLX, fzlx, setFzlx)
    LN_CHILD_LIST_PROPERTY(WebApiNewChujiCategoryItemInfoTZLX, tzlx, setTzlx)
public:
    // Invokable, so the meta-object system can construct it; a given parent becomes its Qt owner
    // and deletes it with itself.
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfo(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
