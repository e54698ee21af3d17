/*
 * One hard-pen stroke lesson: seven text properties copied from a reply record, each named after
 * the key it is read from.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One hard-pen stroke lesson.
class WebApiYingbiBihuaListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, catalogname, setCatalogname)
    LN_PROPERTY(QString, medianame, setMedianame)
    LN_PROPERTY(QString, paths, setPaths)
    LN_PROPERTY(QString, filename, setFilename)
    LN_PROPERTY(QString, xttz, setXttz)
    LN_PROPERTY(QString, bhjj, setBhjj)
    LN_PROPERTY(QString, bhjjfilename, setBhjjfilename)
public:
    // Q_INVOKABLE makes the constructor reachable by type through the meta-object system. The
    // parent defaults to none.
    Q_INVOKABLE explicit WebApiYingbiBihuaListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
