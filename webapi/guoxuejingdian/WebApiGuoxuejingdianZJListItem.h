/*
 * Holds one sentence lesson as properties; id, class_type, sort, like_num and view_num are
 * integers, title and video_url text, and is_top true only for the string "1".
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One section (sentence lesson) of a recited classic.
class WebApiGuoxuejingdianZJListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(int, id, setId)
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(int, class_type, setClassType)
    LN_PROPERTY(QString, video_url, setVideoUrl)
    LN_PROPERTY(int, sort, setSort)
    LN_PROPERTY(bool, is_top, setIsTop)
    LN_PROPERTY(int, like_num, setLikeNum)
    LN_PROPERTY(int, view_num, setViewNum)
public:
    Q_INVOKABLE explicit WebApiGuoxuejingdianZJListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
