#pragma once

#include "LNTools/LNProperty.h"
#include "windows/lessons/KWZTJGSZItem.h"

#include <QList>
#include <QObject>
#include <QString>

// One character-structure group of a lesson; its characters load on demand.
// Owns the items of `jgsz`.
class KWZTJGItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, type, setType)
    LN_CHILD_LIST_PROPERTY(KWZTJGSZItem, jgsz, setJgsz)
public:
    Q_INVOKABLE explicit KWZTJGItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
