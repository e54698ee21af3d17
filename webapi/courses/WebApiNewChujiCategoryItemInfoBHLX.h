/*
 * Holds one stroke practice item of a beginner course category as five text properties. kwfz_type
 * is text here, while the regular-script model character keeps it as an int.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// Stroke practice of a beginner course category.
class WebApiNewChujiCategoryItemInfoBHLX : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, kwfz, setKwfz)
    LN_PROPERTY(QString, kwfz_type, setKwfzType)
    LN_PROPERTY(QString, bh_name, setBhName)
    LN_PROPERTY(QString, bh_icon, setBhIcon)
    LN_PROPERTY(QString, video, setVideo)
public:
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfoBHLX(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
