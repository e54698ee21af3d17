/*
 * Holds one compound stroke of a regular-script category as seven LN_PROPERTY fields: five text
 * values and two ints, is_fenbi and is_yingbi.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// Compound stroke of a regular-script category.
class WebApiKaishuCategoryItemInfoFHBH : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, sub_cate, setSubCate)
    LN_PROPERTY(QString, sub_cate_name, setSubCateName)
    LN_PROPERTY(QString, fenbi_url, setFenbiUrl)
    LN_PROPERTY(QString, yingbi_url, setYingbiUrl)
    LN_PROPERTY(QString, icon_url, setIconUrl)
    LN_PROPERTY(int, is_fenbi, setIsFenbi)
    LN_PROPERTY(int, is_yingbi, setIsYingbi)
public:
    // Invokable so the meta-object system can construct it; a given parent owns and deletes it.
    Q_INVOKABLE explicit WebApiKaishuCategoryItemInfoFHBH(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
