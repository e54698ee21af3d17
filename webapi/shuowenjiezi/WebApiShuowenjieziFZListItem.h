/*
 * One character entry of a lesson, held as five text properties that the fanzi result fills from
 * the reply's records.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One character of a character-origin lesson.
class WebApiShuowenjieziFZListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, kw_title, setKwTitle)
    LN_PROPERTY(QString, kw_url, setKwUrl)
    LN_PROPERTY(QString, video_path, setVideoPath)
    LN_PROPERTY(QString, kw_sz, setKwSz)
    LN_PROPERTY(QString, ID, setID)
public:
    // Q_INVOKABLE lets the meta-object system construct it by type. With the default null parent,
    // it has no QObject owner until one is given.
    Q_INVOKABLE explicit WebApiShuowenjieziFZListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
