#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One lesson of a lesson group of the second textbook catalogue.
class WebApiKWML2WordItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, number, setNumber)
    LN_PROPERTY(QString, kwbt, setKwbt)
    LN_PROPERTY(QString, lesson_group, setLessonGroup)
    LN_PROPERTY(QString, lesson_name, setLessonName)
public:
    Q_INVOKABLE explicit WebApiKWML2WordItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
