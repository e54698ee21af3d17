#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One lesson of the first textbook catalogue; the main window also makes one
// for an opened lesson of the other catalogues (number and title only).
class KWMLItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, number, setNumber) // the lesson code of every later call
    LN_PROPERTY(QString, kwbt, setKwbt) // title
    LN_PROPERTY(QString, jxsfz, setJxsfz)
    LN_PROPERTY(QString, bhjj, setBhjj)
    LN_PROPERTY(QString, bhlx, setBhlx)
    LN_PROPERTY(QString, ktlx1, setKtlx1)
    LN_PROPERTY(QString, ktlx1ms, setKtlx1ms)
    LN_PROPERTY(QString, ktlx2, setKtlx2)
    LN_PROPERTY(QString, ybfft1, setYbfft1)
    LN_PROPERTY(QString, ybffms, setYbffms)
    LN_PROPERTY(QString, jgtdt1, setJgtdt1)
    LN_PROPERTY(QString, jgtdms, setJgtdms)
public:
    Q_INVOKABLE explicit KWMLItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
