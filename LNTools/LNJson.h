#pragma once
// Builds Q_OBJECT instances from JSON through their own Q_PROPERTYs: plain
// values, object pointers, lists of object pointers and lists of int, double,
// bool, QString and qint64.
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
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

    // One new object of T per element of the array at `path` below `root`,
    // children of `parent`; elements that do not map are left out.
    template <class T>
    static QList<T*> listFromJson(const QJsonValue& root, const QString& path, QObject* parent = nullptr)
    {
        QList<T*> items;
        const QJsonArray array = valueAt(root, path).toArray();
        for (const QJsonValue& element : array) {
            if (T* item = fromJson<T>(element)) {
                if (parent)
                    item->setParent(parent);
                items.append(item);
            }
        }
        return items;
    }

    // The value at `path` below `root`; null when the path leads nowhere.
    static QJsonValue valueAt(const QJsonValue& root, const QString& path);
};
