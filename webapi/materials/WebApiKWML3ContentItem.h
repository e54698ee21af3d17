#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/materials/WebApiKWFZItem2.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The content of one opened lesson of the third textbook catalogue: the
// calm-down video, the stroke explanation video with its picture and notes,
// and the model characters. Owns the items of `fzjj`.
class WebApiKWML3ContentItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, number, setNumber)
    LN_PROPERTY(QString, kwbt, setKwbt)
    LN_PROPERTY(QString, jxsfz, setJxsfz) // video URL
    LN_PROPERTY(QString, video, setVideo) // stroke explanation video URL
    LN_PROPERTY(QString, img, setImg) // picture URL
    LN_PROPERTY(QStringList, bh_aside, setBh_aside)
    LN_CHILD_LIST_PROPERTY(WebApiKWFZItem2, fzjj, setFzjj)
    LN_PROPERTY(QStringList, fzlx, setFzlx) // characters to practise
public:
    Q_INVOKABLE explicit WebApiKWML3ContentItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
