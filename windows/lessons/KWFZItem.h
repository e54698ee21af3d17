#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One model-character group of an opened lesson of the first catalogue.
class KWFZItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, ID, setID)
    LN_PROPERTY(QString, number, setNumber)
    LN_PROPERTY(QString, kwbt, setKwbt)
    LN_PROPERTY(QString, kwfz, setKwfz) // the model character
    LN_PROPERTY(QString, jxsfz, setJxsfz)
    LN_PROPERTY(QString, fzjx, setFzjx)
    LN_PROPERTY(int, is_swjz, setIs_swjz)
    LN_PROPERTY(int, is_bishun, setIs_bishun)
    LN_PROPERTY(int, is_fenbi, setIs_fenbi)
    LN_PROPERTY(int, is_yingbi, setIs_yingbi)
public:
    Q_INVOKABLE explicit KWFZItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
