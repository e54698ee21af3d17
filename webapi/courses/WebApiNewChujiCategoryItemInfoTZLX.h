/*
 * Holds one extension practice item: the three text properties of the model character practice
 * item, plus swjz as text and two ints, is_yingbi and is_swjz.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// Extension practice of a beginner course category.
class WebApiNewChujiCategoryItemInfoTZLX : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, kwfz, setKwfz)
    LN_PROPERTY(QString, kwfz_type, setKwfzType)
    LN_PROPERTY(QString, video, setVideo)
    LN_PROPERTY(QString, swjz, setSwjz)
    LN_PROPERTY(int, is_yingbi, setIsYingbi)
    LN_PROPERTY(int, is_swjz, setIsSwjz)
public:
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfoTZLX(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
