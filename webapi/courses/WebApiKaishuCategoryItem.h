/*
 * Holds one regular-script category as five LN_PROPERTY fields, each naming its type and setter;
 * all are text except index.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One regular-script category.
class WebApiKaishuCategoryItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, type, setType)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, sort, setSort)
    LN_PROPERTY(int, index, setIndex)
public:
    // Q_INVOKABLE lets QMetaObject::newInstance construct it.
    Q_INVOKABLE explicit WebApiKaishuCategoryItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
