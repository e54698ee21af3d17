/*
 * Holds one enlightenment lesson as three LN_PROPERTY text fields, one of them video_url.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One lesson of the enlightenment course.
class WebApiQimengCategoryItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, video_url, setVideoUrl)
public:
    // Invokable so the meta-object system can build it by type.
    Q_INVOKABLE explicit WebApiQimengCategoryItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
