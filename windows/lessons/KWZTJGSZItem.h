/*
 * Holds one character of a structure group as properties QML can read;
 * LessonCatalogue::loadKWZJTGSZ fills each one from a server record and appends it to its group's
 * jgsz list.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One character of a character-structure group.
class KWZTJGSZItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, type, setType)
    LN_PROPERTY(QString, number, setNumber)
    LN_PROPERTY(QString, word, setWord)
    LN_PROPERTY(QString, jgflgcfx, setJgflgcfx)
    LN_PROPERTY(QString, miaoshu, setMiaoshu)
    LN_PROPERTY(QString, kwbt, setKwbt)
public:
    Q_INVOKABLE explicit KWZTJGSZItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
