#pragma once
// Turns one content reply into search entries: the catalogue replies list
// lessons and items, the lesson replies add the characters a lesson teaches.
// Whatever hands over a reply — the replies of this sitting, or a local
// store of earlier ones — goes through entriesFrom().
#include "windows/search/SearchEntry.h"

#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class SearchFeed
{
public:
    // A reply to feed: the endpoint's path after its version prefix
    // ("offschool/chuji/category"), the request's form fields, its "data".
    struct Reply
    {
        QString endpoint;
        QMap<QString, QString> fields;
        QJsonValue data;
    };

    // The path after "pc/v1/" or "pc/v2/" of a request URL; empty for any other URL.
    static QString endpointOf(const QString& url);
    // True for the endpoints entriesFrom() reads.
    static bool reads(const QString& endpoint);
    static QVector<SearchEntry> entriesFrom(const Reply& reply);
    // The name a group of results carries ("楷书快写" for "kaishu").
    static QString moduleName(const QString& module);

    // A catalogue request the refresh sends when the index has not seen it:
    // the endpoint (with its version prefix) and its fields besides token and platform.
    struct Request
    {
        QString prefix;
        QString endpoint;
        QMap<QString, QString> fields;
    };
    // The catalogues of every module.
    static QVector<Request> catalogueRequests();
    // The lesson requests that add characters to the entries of a catalogue reply.
    static QVector<Request> followUps(const Reply& reply);
    // The catalogue key ("chuji/category?type=2") under which a request's reply is remembered.
    static QString requestKey(const QString& endpoint, const QMap<QString, QString>& fields);
};
