#pragma once
// Builds Q_OBJECT instances from JSON through their own Q_PROPERTYs: plain
// values, object pointers, lists of object pointers and lists of int, double,
// bool, QString and qint64.
#include <QJsonValue>
#include <QString>

class QObject;
struct QMetaObject;

class LNJson
{
public:
    // Builds a new, parentless object of `type` from the JSON object found at
    // `path` (segments joined by ".", array indices as decimal numbers) below
    // `root`. Null when there is no non-empty object there or the class has
    // no Q_INVOKABLE default constructor. The caller owns the result.
    static QObject* fromJson(const QMetaObject* type, const QJsonValue& root, const QString& path = QString());
    static QObject* fromJson(const QMetaObject& type, const QJsonValue& root, const QString& path = QString())
    {
        return fromJson(&type, root, path);
    }
    template <class T> static T* fromJson(const QJsonValue& root, const QString& path = QString())
    {
        return static_cast<T*>(fromJson(&T::staticMetaObject, root, path));
    }

    // The value at `path` below `root`; null when the path leads nowhere.
    static QJsonValue valueAt(const QJsonValue& root, const QString& path);
};
