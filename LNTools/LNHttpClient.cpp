/*
 * Sends the process's HTTP requests through one client created on first use. instance() builds it
 * once, on the application's thread. post() and get() each make an LNHttpRequest through
 * newRequest(), which sets the URL, the stall timeout, the body limit and the continuation. They
 * then add the shared headers, send through the single QNetworkAccessManager and hand the reply to
 * the request, which parents it. post() picks the body encoding from bodyType.
 */
#include "LNTools/LNHttpClient.h"

#include "LNTools/ILNJsonObject.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNLogger.h"
#include "LNTools/platform/LNPlatform.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QThread>
#include <QUrl>

const char* const LNHttpClient::kUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                                             "like Gecko) Chrome/68.0.3440.106 Safari/537.36";
const char* const LNHttpClient::kAcceptHtml = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const char* const LNHttpClient::kAcceptJson = "application/json; charset=utf-8";
const char* const LNHttpClient::kContentTypeJson = "application/json, charset=utf-8;";
const char* const LNHttpClient::kContentTypeForm = "application/x-www-form-urlencoded, charset=utf-8;";

namespace {
// Set once under the mutex and read without it on later calls.
QAtomicPointer<LNHttpClient> s_pInstance;
QMutex s_instanceMutex;
}

LNHttpClient* LNHttpClient::instance()
{
    // The fast path skips the lock. The second load under the lock stops two racing threads from
    // each making a client.
    LNHttpClient* client = s_pInstance.loadAcquire();
    if (!client) {
        QMutexLocker lock(&s_instanceMutex);
        client = s_pInstance.loadAcquire();
        if (!client) {
            client = new LNHttpClient();
            // Replies and continuations belong on the application's thread,
            // whichever thread asked first.
            if (QCoreApplication* app = QCoreApplication::instance())
                if (client->thread() != app->thread())
                    client->moveToThread(app->thread());
            // Published only after the move, so any thread that sees the pointer also sees the
            // client on its final thread.
            s_pInstance.storeRelease(client);
        }
    }
    return client;
}

LNHttpClient::LNHttpClient(QObject* parent)
    : QObject(parent)
    , m_strUserAgent(QString::fromLatin1(kUserAgent))
    , m_pManager(new QNetworkAccessManager(this))
{
    // Cookies live for the process only; the jar never touches the disk.
    m_pManager->setCookieJar(new QNetworkCookieJar(m_pManager));
}

void LNHttpClient::setCommonHeaders(QNetworkRequest& request, const QByteArray& accept) const
{
    request.setHeader(QNetworkRequest::UserAgentHeader, m_strUserAgent);
    // An empty accept sends no Accept header, which is what get() does for an unknown acceptMode.
    if (!accept.isEmpty())
        request.setRawHeader("Accept", accept);
    request.setRawHeader("Cache-Control", "no-cache");
}

LNHttpRequest* LNHttpClient::newRequest(const QString& url, QObject* owner, const LNHttpCallback& callback)
{
    auto* request = new LNHttpRequest();
    // TolerantMode lets Qt correct common mistakes in the URL instead of rejecting it.
    request->request().setUrl(QUrl(url, QUrl::TolerantMode));
    // No wait without an end, no body without a limit.
    request->request().setTransferTimeout(m_nTransferTimeoutMs);
    request->setMaxBodyBytes(kMaxBodyBytes);
    // The request keeps the callback and its owner; the continuation runs from the reply's
    // finished signal.
    request->setCallback(owner, callback);
    return request;
}

LNHttpRequest* LNHttpClient::post(
    const QString& url, ILNJsonObject* body, QObject* owner, const LNHttpCallback& callback, int bodyType)
{
    if (url.isEmpty())
        return nullptr;
    // Only POST URLs are logged here.
    qCDebug(lcApp).noquote() << LNLogger::formatLine(url, LNLogger::Info);

    LNHttpRequest* request = newRequest(url, owner, callback);
    QNetworkRequest& req = request->request();
    // Every POST asks for HTML, whatever its body type.
    setCommonHeaders(req, kAcceptHtml);

    QNetworkReply* reply = nullptr;
    // A null body posts an empty array and sets no Content-Type.
    if (!body) {
        reply = m_pManager->post(req, QByteArray());
    } else if (bodyType == BodyJson) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kContentTypeJson));
        reply = m_pManager->post(req, body->toJson());
    } else if (bodyType == BodyForm) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kContentTypeForm));
        reply = m_pManager->post(req, body->toForm());
    } else if (bodyType == BodyMultipart) {
        // toMultipart() may return null, in which case an empty body is posted.
        QHttpMultiPart* multipart = body->toMultipart();
        if (multipart) {
            reply = m_pManager->post(req, multipart);
            // Parented to the reply, so the multipart body lives as long as the reply that streams
            // it.
            multipart->setParent(reply);
        } else {
            reply = m_pManager->post(req, QByteArray());
        }
    } else {
        qCWarning(lcHttp) << "unknown body type" << bodyType << "for" << url << "- posting an empty body";
        reply = m_pManager->post(req, QByteArray());
    }
    // The manager writes a post's headers and body separately; with Nagle on,
    // every later post on the same kept-alive connection waits for the
    // server's delayed ACK. Once the connection exists, send without delay.
    // Connected before the request's own handler, so the continuation's next
    // call already finds the connection changed.
    const int port = req.url().port(req.url().scheme() == QLatin1String("https") ? 443 : 80);
    connect(reply, &QNetworkReply::finished, this, [port] { LNPlatform::setLowDelayForPeerPort(port); });
    // The request takes the reply, so post() returns null only for an empty URL.
    request->setReply(reply);
    return request;
}

LNHttpRequest* LNHttpClient::get(const QString& url, QObject* owner, const LNHttpCallback& callback, int acceptMode)
{
    if (url.isEmpty())
        return nullptr;
    LNHttpRequest* request = newRequest(url, owner, callback);
    QByteArray accept;
    // Any other acceptMode leaves accept empty, so no Accept header is sent.
    if (acceptMode == AcceptHtml)
        accept = kAcceptHtml;
    else if (acceptMode == AcceptJson)
        accept = kAcceptJson;
    setCommonHeaders(request->request(), accept);
    // Unlike post(), no low-delay handler is connected to the reply.
    request->setReply(m_pManager->get(request->request()));
    return request;
}
