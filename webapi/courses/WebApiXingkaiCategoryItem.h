/*
 * Holds the content of one running-script category: shufa as a single string and shufa_aside as a
 * list of strings.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QList>
#include <QObject>
#include <QString>

// Content of one running-script category.
class WebApiXingkaiCategoryItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, shufa, setShufa)
    LN_PROPERTY(QList<QString>, shufa_aside, setShufaAside)
public:
    Q_INVOKABLE explicit WebApiXingkaiCategoryItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
