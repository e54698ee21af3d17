#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One lesson of the third textbook catalogue.
class WebApiKWML3Item : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, number, setNumber) // the lesson code
    LN_PROPERTY(QString, kwbt, setKwbt) // title
    LN_PROPERTY(QString, lesson_name, setLesson_name)
    LN_PROPERTY(QString, cover, setCover) // picture URL
public:
    Q_INVOKABLE explicit WebApiKWML3Item(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
