/*
 * One hard-pen radical lesson: five text properties read from a reply record, named after their
 * keys.
 */
#pragma once

#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One hard-pen radical lesson.
class WebApiYingbiBushouListItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, catalogname, setCatalogname)
    LN_PROPERTY(QString, medianame, setMedianame)
    LN_PROPERTY(QString, paths, setPaths)
    LN_PROPERTY(QString, fenbi_url, setFenbiUrl)
    LN_PROPERTY(QString, bs_img, setBsImg)
public:
    // Q_INVOKABLE exposes the constructor to the meta-object system. The parent is optional.
    Q_INVOKABLE explicit WebApiYingbiBushouListItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
