#pragma once
// The one HTTP client of the process: one QNetworkAccessManager with an
// in-memory cookie jar, the same browser-like headers on every request.
#include "LNTools/LNHttpCallback.h"

#include <QObject>
#include <QString>

class ILNJsonObject;
class LNHttpRequest;
class QNetworkAccessManager;
class QNetworkRequest;

class LNHttpClient : public QObject
{
    Q_OBJECT
public:
    enum BodyType { BodyJson = 1, BodyForm = 2, BodyMultipart = 3 };
    Q_ENUM(BodyType)
    enum AcceptMode { AcceptHtml = 1, AcceptJson = 2 };
    Q_ENUM(AcceptMode)

    static const char* const kUserAgent;
    static const char* const kAcceptHtml;
    static const char* const kAcceptJson;
    static const char* const kContentTypeJson;
    static const char* const kContentTypeForm;
    // A reply that moves no byte for this long ends as timed out.
    static constexpr int kTransferTimeoutMs = 15000;
    // Largest reply body of a call; a longer one is aborted as unreadable.
    static constexpr qint64 kMaxBodyBytes = 8 * 1024 * 1024;

    // Created on first use (on the application's thread), never destroyed.
    static LNHttpClient* instance();

    // Sends a POST; null (and no continuation ever) when url is empty.
    // body may be null: an empty body without Content-Type is posted.
    LNHttpRequest* post(const QString& url, ILNJsonObject* body, QObject* owner, const LNHttpCallback& callback,
        int bodyType = BodyMultipart);
    // Sends a GET; null (and no continuation ever) when url is empty.
    LNHttpRequest* get(const QString& url, QObject* owner, const LNHttpCallback& callback, int acceptMode = AcceptJson);

    QString userAgent() const { return m_strUserAgent; }
    QNetworkAccessManager* manager() const { return m_pManager; }

    // The stall limit of requests sent from now on (tests shorten it).
    int transferTimeout() const { return m_nTransferTimeoutMs; }
    void setTransferTimeout(int ms) { m_nTransferTimeoutMs = ms; }

private:
    explicit LNHttpClient(QObject* parent = nullptr);
    LNHttpRequest* newRequest(const QString& url, QObject* owner, const LNHttpCallback& callback);
    void setCommonHeaders(QNetworkRequest& request, const QByteArray& accept) const;

    QString m_strUserAgent;
    QNetworkAccessManager* m_pManager = nullptr;
    int m_nTransferTimeoutMs = kTransferTimeoutMs;
};
