#include "LNTools/LNHttpRequest.h"

#include "LNTools/LNLogCategories.h"

#include <QNetworkReply>
#include <QUuid>

QString LNHttpRequest::newId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

LNHttpRequest::LNHttpRequest(QObject* parent)
    : QObject(parent)
    , m_strId(newId())
{ }

LNHttpRequest::LNHttpRequest(const QString& id, QObject* parent)
    : QObject(parent)
    , m_strId(id.isEmpty() ? newId() : id)
{ }

LNHttpRequest::~LNHttpRequest()
{
    // Only reached early when someone deletes a request in flight: drop the
    // reply quietly, there is no one left to hand it to.
    if (m_pReply && !m_bFinished) {
        m_pReply->disconnect(this);
        m_pReply->abort();
    }
}

void LNHttpRequest::setCallback(QObject* owner, const LNHttpCallback& callback)
{
    if (m_pOwner)
        disconnect(m_pOwner, &QObject::destroyed, this, nullptr);
    m_pOwner = owner;
    m_bHadOwner = owner != nullptr;
    m_bOwnerGone = false;
    m_fnCallback = callback;
    if (owner)
        connect(owner, &QObject::destroyed, this, &LNHttpRequest::onOwnerDestroyed);
}

void LNHttpRequest::setReply(QNetworkReply* reply)
{
    m_pReply = reply;
    if (!reply)
        return;
    reply->setParent(this);
    // The request is the context: a deleted request is never called.
    connect(reply, &QNetworkReply::finished, this, [this]() { requestFinish(); });
    if (m_bOwnerGone)
        abort();
}

void LNHttpRequest::abort()
{
    if (m_pReply && !m_bFinished)
        m_pReply->abort();
}

void LNHttpRequest::requestFinish()
{
    if (m_bFinished)
        return;
    m_bFinished = true;

    if (m_bOwnerGone) {
        qCDebug(lcHttp) << "owner gone, continuation dropped for" << m_oRequest.url().toString();
    } else if (!m_fnCallback) {
        qCWarning(lcHttp) << "request without continuation:" << m_oRequest.url().toString();
    } else {
        // A copy keeps the continuation alive even if it clears ours.
        const LNHttpCallback callback = m_fnCallback;
        callback(m_pOwner.data(), m_pReply);
    }

    if (m_pReply)
        m_pReply->deleteLater();
    deleteLater();
}

void LNHttpRequest::onOwnerDestroyed()
{
    if (m_bFinished)
        return;
    m_bOwnerGone = true;
    abort();
}
