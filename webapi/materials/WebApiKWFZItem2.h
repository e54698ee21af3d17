/*
 * Holds one model character as properties filled by WebApiKWFZ2Result: is_swjz, is_bishun,
 * is_fenbi and is_yingbi are integers, the rest text; sw_sz comes from the reply key KW_SZ and
 * bishun from bs.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One model character of a lesson of the second textbook catalogue.
class WebApiKWFZItem2 : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, ID, setID)
    LN_PROPERTY(QString, number, setNumber)
    LN_PROPERTY(QString, kwbt, setKwbt)
    LN_PROPERTY(QString, kwfz, setKwfz)
    LN_PROPERTY(QString, fzjx, setFzjx)
    LN_PROPERTY(QString, fzlx_fenbi, setFzlxFenbi)
    LN_PROPERTY(QString, fzlx_yingbi, setFzlxYingbi)
    LN_PROPERTY(QString, img_fzlx, setImgFzlx)
    LN_PROPERTY(int, is_swjz, setIsSwjz)
    LN_PROPERTY(QString, sw_sz, setSwSz)
    LN_PROPERTY(QString, gangbi, setGangbi)
    LN_PROPERTY(QString, fenbi, setFenbi)
    LN_PROPERTY(QString, bishun, setBishun)
    LN_PROPERTY(QString, swjz, setSwjz)
    LN_PROPERTY(int, is_bishun, setIsBishun)
    LN_PROPERTY(int, is_fenbi, setIsFenbi)
    LN_PROPERTY(int, is_yingbi, setIsYingbi)
public:
    // Q_INVOKABLE lets the meta-object system construct the item; WebApiKWFZ2Result creates it
    // without a parent and deletes it itself.
    Q_INVOKABLE explicit WebApiKWFZItem2(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
