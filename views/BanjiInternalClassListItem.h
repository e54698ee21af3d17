#pragma once
#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// A class of the teacher's school (its own numbering, not a class of this client).
class BanjiInternalClassListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, class_name, setClass_name)
public:
    Q_INVOKABLE explicit BanjiInternalClassListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
