/*
 * Keeps the pending requests of one owner by key behind a mutex and emits countChanged only when
 * the number of entries actually changes. add and remove read the size before and after their edit
 * under the lock, then signal after releasing it. Each added request is tied to forget through its
 * destroyed signal, so entries of deleted requests drop out by themselves.
 */
#include "LNTools/LNRequestRegistry.h"

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QMutexLocker>
#include <QPointer>

LNRequestRegistry::LNRequestRegistry(QObject* parent)
    : QObject(parent)
{ }

void LNRequestRegistry::add(const QString& key, LNHttpRequest* request)
{
    // A null request is ignored, so add never puts a null value into the hash.
    if (!request)
        return;
    int before = 0;
    int after = 0;
    {
        QMutexLocker lock(&m_lock);
        before = m_requests.size();
        // Re-adding under an existing key replaces its request without changing the size, so no
        // countChanged is emitted. The replaced request stays connected, but forget only erases
        // entries that still point at it.
        m_requests.insert(key, request);
        after = m_requests.size();
    }
    // UniqueConnection keeps a request that is added under several keys from being connected to
    // forget more than once.
    connect(request, &QObject::destroyed, this, &LNRequestRegistry::forget, Qt::UniqueConnection);
    if (before != after)
        emit countChanged();
}

void LNRequestRegistry::remove(const QString& key, int code, bool cancel)
{
    if (code == LNJsonResult::CodeCanceled)
        return;
    // Held as QPointer so that a request deleted by an earlier abort's continuation is skipped
    // instead of being aborted again.
    QList<QPointer<LNHttpRequest>> toAbort;
    int before = 0;
    int after = 0;
    {
        QMutexLocker lock(&m_lock);
        before = m_requests.size();
        if (!key.isEmpty()) {
            if (cancel && m_requests.value(key))
                toAbort.append(m_requests.value(key));
            m_requests.remove(key);
        } else {
            // Without cancel, clearing every key just forgets the requests and leaves them
            // running.
            if (cancel)
                for (LNHttpRequest* request : qAsConst(m_requests))
                    toAbort.append(request);
            m_requests.clear();
        }
        after = m_requests.size();
    }
    // Abort outside the lock: an abort runs the continuation at once, and a
    // continuation may use the registry itself.
    for (const QPointer<LNHttpRequest>& request : qAsConst(toAbort))
        if (request)
            request->abort();
    if (before != after)
        emit countChanged();
}

int LNRequestRegistry::count() const
{
    QMutexLocker lock(&m_lock);
    return m_requests.size();
}

bool LNRequestRegistry::contains(const QString& key) const
{
    QMutexLocker lock(&m_lock);
    return m_requests.contains(key);
}

LNHttpRequest* LNRequestRegistry::request(const QString& key) const
{
    QMutexLocker lock(&m_lock);
    return m_requests.value(key);
}

void LNRequestRegistry::forget(QObject* gone)
{
    int before = 0;
    int after = 0;
    {
        QMutexLocker lock(&m_lock);
        before = m_requests.size();
        for (auto it = m_requests.begin(); it != m_requests.end();) {
            // Every entry that holds the destroyed object goes, since one request may sit under
            // several keys.
            if (static_cast<QObject*>(it.value()) == gone)
                it = m_requests.erase(it);
            else
                ++it;
        }
        after = m_requests.size();
    }
    if (before != after)
        emit countChanged();
}
