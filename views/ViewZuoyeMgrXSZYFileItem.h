#pragma once
#include "LNTools/LNProperty.h"

#include <QObject>
#include <QString>

// One submitted image; `path` is relative to the submissions' file domain.
class ViewZuoyeMgrXSZYFileItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, fid, setFid)
    LN_PROPERTY(QString, path, setPath)
public:
    Q_INVOKABLE explicit ViewZuoyeMgrXSZYFileItem(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
