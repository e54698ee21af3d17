#include "LNTools/LNHttpRequest.h"

#include "LNTools/LNLogCategories.h"

#include <QNetworkReply>
#include <QUuid>

const char* const LNHttpRequest::kEndReasonProperty = "lnEndReason";

LNHttpRequest::EndReason LNHttpRequest::endReasonOf(const QNetworkReply* reply)
{
    return reply ? EndReason(reply->property(kEndReasonProperty).toInt()) : EndNormal;
}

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
    // A body beyond the limit is not worth its memory: stop as soon as it is announced or reached.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this]() {
        if (m_pReply)
            checkBodySize(m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) { checkBodySize(received); });
    if (m_bOwnerGone)
        abort();
}

void LNHttpRequest::abort()
{
    if (m_pReply && !m_bFinished) {
        m_bAbortRequested = true;
        m_pReply->abort();
    }
}

void LNHttpRequest::checkBodySize(qint64 bytes)
{
    if (m_nMaxBodyBytes <= 0 || bytes <= m_nMaxBodyBytes || m_bTooLarge || m_bFinished || !m_pReply)
        return;
    qCWarning(lcHttp) << "reply body over" << m_nMaxBodyBytes << "bytes, aborted:" << m_oRequest.url().path();
    m_bTooLarge = true;
    m_pReply->abort();
}

void LNHttpRequest::requestFinish()
{
    if (m_bFinished)
        return;
    m_bFinished = true;

    if (m_pReply) {
        EndReason reason = EndNormal;
        if (m_bTooLarge)
            reason = EndTooLarge;
        // Nobody here asked for the cancel: the transfer timeout ended a stalled reply.
        else if (m_pReply->error() == QNetworkReply::OperationCanceledError && !m_bAbortRequested)
            reason = EndTimedOut;
        if (reason != EndNormal)
            m_pReply->setProperty(kEndReasonProperty, int(reason));
    }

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
