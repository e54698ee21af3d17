#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfoFHBH.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfoFZ.h"

#include <QList>
#include <QObject>
#include <QString>

// Content of one regular-script category.
// Owns the items of its list properties (they become its children).
class WebApiKaishuCategoryItemInfo : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, jxsfz, setJxsfz)
    LN_PROPERTY(QString, on_course, setOnCourse)
    LN_PROPERTY(QString, under_course, setUnderCourse)
    LN_PROPERTY(QList<QString>, bh_aside, setBhAside)
    LN_CHILD_LIST_PROPERTY(WebApiKaishuCategoryItemInfoFZ, fzjj, setFzjj)
    LN_CHILD_LIST_PROPERTY(WebApiKaishuCategoryItemInfoFHBH, fhbh, setFhbh)
public:
    Q_INVOKABLE explicit WebApiKaishuCategoryItemInfo(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
