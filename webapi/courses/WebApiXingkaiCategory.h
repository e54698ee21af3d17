/*
 * Holds one running-script category as three text properties, sort among them, so sort is never a
 * number here.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One running-script category.
class WebApiXingkaiCategory : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, sort, setSort)
public:
    Q_INVOKABLE explicit WebApiXingkaiCategory(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
