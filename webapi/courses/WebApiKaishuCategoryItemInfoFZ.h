/*
 * Holds one model character of a regular-script category as fifteen LN_PROPERTY fields, ten text
 * and five int, including kwfz_type. ID and KW_SZ keep their upper-case names, with setters setID
 * and setKWSZ.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// Model character of a regular-script category.
class WebApiKaishuCategoryItemInfoFZ : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, cate_id, setCateId)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, kwfz, setKwfz)
    LN_PROPERTY(int, kwfz_type, setKwfzType)
    LN_PROPERTY(QString, img_fzlx, setImgFzlx)
    LN_PROPERTY(QString, ID, setID)
    LN_PROPERTY(QString, KW_SZ, setKWSZ)
    LN_PROPERTY(QString, gangbi, setGangbi)
    LN_PROPERTY(QString, fenbi, setFenbi)
    LN_PROPERTY(QString, bishun, setBishun)
    LN_PROPERTY(QString, swjz, setSwjz)
    LN_PROPERTY(int, is_bishun, setIsBishun)
    LN_PROPERTY(int, is_fenbi, setIsFenbi)
    LN_PROPERTY(int, is_yingbi, setIsYingbi)
    LN_PROPERTY(int, is_swjz, setIsSwjz)
public:
    // Invokable so Qt's meta-object system can create it from its type alone.
    Q_INVOKABLE explicit WebApiKaishuCategoryItemInfoFZ(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
