/*
 * Parses the catalogue reply into heap-allocated items that the result owns until takeItems hands
 * them out. The destructor and each new parse delete whatever items are still held.
 */
#include "webapi/WebApiGuoxuejingdianMLResult.h"

#include "webapi/WebApiRead.h"

WebApiGuoxuejingdianMLResult::WebApiGuoxuejingdianMLResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

WebApiGuoxuejingdianMLResult::~WebApiGuoxuejingdianMLResult()
{
    // Deletes only the items still held; after takeItems the list is empty and nothing is deleted.
    qDeleteAll(m_lstItems);
}

QList<WebApiGuoxuejingdianMLListItem*> WebApiGuoxuejingdianMLResult::takeItems()
{
    QList<WebApiGuoxuejingdianMLListItem*> items;
    // The swap leaves m_lstItems empty, so the destructor does not delete items the caller now
    // owns.
    items.swap(m_lstItems);
    return items;
}

void WebApiGuoxuejingdianMLResult::deserializeContinue()
{
    // Items of an earlier parse are deleted before the clear, not just dropped from the list.
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiGuoxuejingdianMLResult", &m_lstItems, [](const QJsonObject& obj) {
        // Created without a parent; only the list tracks ownership.
        auto* item = new WebApiGuoxuejingdianMLListItem;
        item->setId(WebApiRead::integer(obj, QStringLiteral("id")));
        item->setType(WebApiRead::text(obj, QStringLiteral("type")));
        item->setName(WebApiRead::text(obj, QStringLiteral("name")));
        item->setSort(WebApiRead::integer(obj, QStringLiteral("sort")));
        // True only for the JSON string "1"; a numeric 1 has no string value, so toString gives ""
        // and the flag is false.
        item->setIsTop(obj.value(QStringLiteral("is_top")).toString() == QLatin1String("1"));
        return item;
    });
}
