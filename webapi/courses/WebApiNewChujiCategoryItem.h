/*
 * Holds one beginner course category as four LN_PROPERTY text fields; sort is kept as text, not as
 * a number.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One beginner course category.
class WebApiNewChujiCategoryItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, sort, setSort)
    LN_PROPERTY(QString, code, setCode)
public:
    Q_INVOKABLE explicit WebApiNewChujiCategoryItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
