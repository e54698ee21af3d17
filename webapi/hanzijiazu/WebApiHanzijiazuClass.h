/*
 * Holds one character-family class as text properties; even id is kept as a string, filled by
 * WebApiHanzijiazuClassList from the reply's list member.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One character-family class.
class WebApiHanzijiazuClass : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, type, setType)
    LN_PROPERTY(QString, name, setName)
    LN_PROPERTY(QString, banner, setBanner)
    LN_PROPERTY(QString, family_name, setFamilyName)
public:
    Q_INVOKABLE explicit WebApiHanzijiazuClass(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
