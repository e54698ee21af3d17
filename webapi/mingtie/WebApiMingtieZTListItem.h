/*
 * Holds one copybook as QObject properties: five text fields and an integer total, each set by
 * WebApiMingtieZTListResult from one JSON element.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One famous copybook.
class WebApiMingtieZTListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, title, setTitle)
    LN_PROPERTY(QString, author, setAuthor)
    LN_PROPERTY(QString, work, setWork)
    LN_PROPERTY(QString, zuopin, setZuopin)
    LN_PROPERTY(QString, path, setPath)
    LN_PROPERTY(int, total, setTotal)
public:
    Q_INVOKABLE explicit WebApiMingtieZTListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
