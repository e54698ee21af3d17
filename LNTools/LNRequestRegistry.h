#pragma once
// Pending requests of one owner (the application object, a view), by key.
// A key holds one request; registering again under the same key replaces the
// entry. Requests that finish and delete themselves drop out on their own, so
// a later cancel never touches a deleted object.
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

class LNHttpRequest;

class LNRequestRegistry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit LNRequestRegistry(QObject* parent = nullptr);

    void add(const QString& key, LNHttpRequest* request);
    // Forgets `key` (every key when empty). With `cancel`, the forgotten
    // requests are aborted first; their continuations see -1002. A code of
    // -1002 means the caller is itself such a cancelled continuation: nothing
    // changes then, since the entry may already belong to a newer request.
    void remove(const QString& key, int code, bool cancel);

    int count() const;
    bool contains(const QString& key) const;
    LNHttpRequest* request(const QString& key) const;

signals:
    void countChanged();

private:
    void forget(QObject* gone);

    mutable QMutex m_lock;
    QHash<QString, LNHttpRequest*> m_requests;
};
