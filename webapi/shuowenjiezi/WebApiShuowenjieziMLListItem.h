/*
 * One lesson of the character-origin catalogue, held as four text properties that the catalogue
 * result fills from each record.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One lesson of the character-origin catalogue.
class WebApiShuowenjieziMLListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, kw_title, setKwTitle)
    LN_PROPERTY(QString, kw_url, setKwUrl)
    LN_PROPERTY(QString, video_path, setVideoPath)
public:
    // Q_INVOKABLE allows construction by type through the meta-object system. The parent is
    // optional.
    Q_INVOKABLE explicit WebApiShuowenjieziMLListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
