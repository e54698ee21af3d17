/*
 * Holds one model character practice item as three text properties, with the same names as the
 * first three of the extension practice item.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// Model character practice of a beginner course category.
class WebApiNewChujiCategoryItemInfoFZLX : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, kwfz, setKwfz)
    LN_PROPERTY(QString, kwfz_type, setKwfzType)
    LN_PROPERTY(QString, video, setVideo)
public:
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfoFZLX(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
