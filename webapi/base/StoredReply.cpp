/*
 * Serves a saved body through the QNetworkReply interface, presented as a finished HTTP 200 JSON
 * post. answered() finishes it at once, while answering() finishes it on the next event-loop turn
 * and emits the usual signals. Reads advance m_nRead through m_body.
 */
#include "webapi/base/StoredReply.h"

#include <QTimer>

StoredReply::StoredReply(const QUrl& url, const QByteArray& body, QObject* parent)
    : QNetworkReply(parent)
    , m_body(body)
{
    setUrl(url);
    setRequest(QNetworkRequest(url));
    setOperation(QNetworkAccessManager::PostOperation);
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArray("OK"));
    setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json; charset=utf-8"));
    setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
    // Unbuffered, so every read goes straight to readData().
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

StoredReply* StoredReply::answered(const QUrl& url, const QByteArray& body, QObject* parent)
{
    auto* reply = new StoredReply(url, body, parent);
    // Finished without any signals, because the reply is handed directly to a continuation.
    reply->setFinished(true);
    return reply;
}

StoredReply* StoredReply::answering(const QUrl& url, const QByteArray& body, QObject* parent)
{
    auto* reply = new StoredReply(url, body, parent);
    // The reply is the timer's context, so the timer does not fire for a reply that is already
    // deleted.
    QTimer::singleShot(0, reply, &StoredReply::finishNow);
    return reply;
}

void StoredReply::finishNow()
{
    // Guards against a second finish, for example the timer firing after abort().
    if (isFinished())
        return;
    setFinished(true);
    emit metaDataChanged();
    if (error() == NoError && bytesAvailable() > 0)
        emit readyRead();
    emit finished();
}

void StoredReply::abort()
{
    if (isFinished())
        return;
    // The body and the status are cleared, so continuations see a canceled request and not a 200.
    m_body.clear();
    m_nRead = 0;
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, QVariant());
    setError(OperationCanceledError, QStringLiteral("Operation canceled"));
    emit errorOccurred(OperationCanceledError);
    finishNow();
}

qint64 StoredReply::bytesAvailable() const
{
    return m_body.size() - m_nRead + QNetworkReply::bytesAvailable();
}

qint64 StoredReply::readData(char* data, qint64 maxSize)
{
    // With a 10-byte body, 4 bytes read and maxSize 100, n is 6. At the end a finished reply
    // returns -1 and an unfinished one returns 0.
    const qint64 n = qMin(maxSize, qint64(m_body.size()) - m_nRead);
    if (n <= 0)
        return isFinished() ? -1 : 0;
    memcpy(data, m_body.constData() + m_nRead, size_t(n));
    m_nRead += n;
    return n;
}
