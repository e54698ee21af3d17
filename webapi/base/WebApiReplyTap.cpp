/*
 * Keeps one process-wide observer slot. setObserver overwrites it, removeObserver clears it only
 * for the same owner pointer, and deliver forwards a finished reply body to whatever observer is
 * installed.
 */
#include "webapi/base/WebApiReplyTap.h"

#include <QNetworkReply>

namespace {
struct Tap
{
    const void* owner = nullptr;
    WebApiReplyTap::Filter wants;
    WebApiReplyTap::Observer observer;
};
Tap& tap()
{
    static Tap t;
    return t;
}
} // namespace

void WebApiReplyTap::setObserver(const void* owner, const Filter& wants, const Observer& observer)
{
    tap() = Tap { owner, wants, observer };
}

void WebApiReplyTap::removeObserver(const void* owner)
{
    // Because only the installing owner can clear the slot, an owner whose observer was already
    // replaced leaves the newer one in place.
    if (tap().owner == owner)
        tap() = Tap {};
}

bool WebApiReplyTap::wants(const QString& url)
{
    return tap().observer && tap().wants && tap().wants(url);
}

void WebApiReplyTap::deliver(const QString& url, const QMap<QString, QString>& fields, QNetworkReply* reply)
{
    if (!reply || !tap().observer || reply->error() != QNetworkReply::NoError)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only status 200 passes; other success codes such as 204 never reach the observer.
    if (status != 200)
        return;
    // peek: the caller's result reads the same bytes afterwards.
    const QByteArray body = reply->peek(reply->bytesAvailable());
    if (!body.isEmpty())
        tap().observer(url, fields, body);
}
