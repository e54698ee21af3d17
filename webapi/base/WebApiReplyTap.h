#pragma once
// Lets one observer see the successful replies of the service base, before
// the caller's continuation reads them (the search index learns the
// catalogues this way). The observer runs on the GUI thread and must be quick.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

class QNetworkReply;

class WebApiReplyTap
{
public:
    // url of the request, its form fields without the token, the reply body.
    using Observer
        = std::function<void(const QString& url, const QMap<QString, QString>& fields, const QByteArray& body)>;
    // Decides from the URL alone whether the observer wants a reply.
    using Filter = std::function<bool(const QString& url)>;

    // Installs the observer of `owner`, replacing any other.
    static void setObserver(const void* owner, const Filter& wants, const Observer& observer);
    // Removes the observer when it is still `owner`'s.
    static void removeObserver(const void* owner);
    static bool wants(const QString& url);
    // Hands a finished reply's body to the observer when it succeeded at the
    // HTTP level; the body stays unread for the caller.
    static void deliver(const QString& url, const QMap<QString, QString>& fields, QNetworkReply* reply);
};
