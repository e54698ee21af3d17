/*
 * Parses a catalogue reply into WebApiGuoxuejingdianMLListItem objects, one per record object,
 * while the result is being constructed.
 */
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLResult.h"

#include "webapi/base/WebApiRead.h"

WebApiGuoxuejingdianMLResult::WebApiGuoxuejingdianMLResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    // Runs in the constructor body, where virtual calls already reach this class's
    // deserializeContinue override.
    deserialize(reply);
}

void WebApiGuoxuejingdianMLResult::deserializeContinue()
{
    clearItems();
    WebApiRead::records(data(), "WebApiGuoxuejingdianMLResult", &m_lstItems, [](const QJsonObject& obj) {
        auto* item = new WebApiGuoxuejingdianMLListItem;
        item->setId(WebApiRead::integer(obj, QStringLiteral("id")));
        item->setType(WebApiRead::text(obj, QStringLiteral("type")));
        item->setName(WebApiRead::text(obj, QStringLiteral("name")));
        item->setSort(WebApiRead::integer(obj, QStringLiteral("sort")));
        // Only the JSON string "1" gives true; a numeric 1 makes toString() return an empty
        // string, so it reads as false.
        item->setIsTop(obj.value(QStringLiteral("is_top")).toString() == QLatin1String("1"));
        return item;
    });
}
