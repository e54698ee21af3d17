/*
 * Turns a reply's "data" array into a list of WebApiShuowenjieziFZListItem objects that the result
 * owns until takeItems hands them over. Parsing starts from the constructor. deserializeContinue
 * clears the old items, checks the data's shape through WebApiRead::arrayData, and then creates
 * one item per array element.
 */
#include "webapi/WebApiShuowenjieziFZResult.h"

#include "webapi/WebApiRead.h"

WebApiShuowenjieziFZResult::WebApiShuowenjieziFZResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    // deserialize runs in the constructor body, where virtual calls already reach this class's
    // overrides.
    deserialize(reply);
}

WebApiShuowenjieziFZResult::~WebApiShuowenjieziFZResult()
{
    // Deletes only what the list still holds; after takeItems the list is empty and the caller
    // owns the items.
    qDeleteAll(m_lstItems);
}

QList<WebApiShuowenjieziFZListItem*> WebApiShuowenjieziFZResult::takeItems()
{
    QList<WebApiShuowenjieziFZListItem*> items;
    // Swapping with an empty local list moves the pointers in constant time, and a second call
    // returns an empty list.
    items.swap(m_lstItems);
    return items;
}

void WebApiShuowenjieziFZResult::deserializeContinue()
{
    // Clearing first means a repeated parse neither leaks nor duplicates items; on bad data the
    // list stays empty.
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiShuowenjieziFZResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        // A non-object element becomes an empty object, so data [{"kw_title":"a"}, 5] still yields
        // two items, the second with all texts empty.
        const QJsonObject obj = element.toObject();
        auto* item = new WebApiShuowenjieziFZListItem;
        item->setKwTitle(WebApiRead::text(obj, QStringLiteral("kw_title")));
        item->setKwUrl(WebApiRead::text(obj, QStringLiteral("kw_url")));
        item->setVideoPath(WebApiRead::text(obj, QStringLiteral("video_path")));
        item->setKwSz(WebApiRead::text(obj, QStringLiteral("kw_sz")));
        item->setID(WebApiRead::text(obj, QStringLiteral("ID")));
        m_lstItems.append(item);
    }
}
