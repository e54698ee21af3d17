#pragma once

#include "LNTools/LNProperty.h"
#include "webapi/materials/WebApiKWML2WordItem.h"

#include <QList>
#include <QObject>
#include <QString>

// One lesson group of the second textbook catalogue.
// Owns the items of its list properties (they become its children).
class WebApiKWML2Item : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, lesson_name, setLessonName)
    LN_PROPERTY(QString, lesson_type, setLessonType)
    LN_CHILD_LIST_PROPERTY(WebApiKWML2WordItem, words, setWords)
public:
    Q_INVOKABLE explicit WebApiKWML2Item(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
