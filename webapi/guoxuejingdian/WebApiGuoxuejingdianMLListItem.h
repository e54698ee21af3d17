/*
 * Holds one catalogue entry as properties: integer id and sort, text type and name, and is_top,
 * set true only from the string "1".
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One catalogue entry of a recited classic.
class WebApiGuoxuejingdianMLListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(int, id, setId)
    LN_PROPERTY(QString, type, setType)
    LN_PROPERTY(QString, name, setName)
    LN_PROPERTY(int, sort, setSort)
    LN_PROPERTY(bool, is_top, setIsTop)
public:
    Q_INVOKABLE explicit WebApiGuoxuejingdianMLListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
