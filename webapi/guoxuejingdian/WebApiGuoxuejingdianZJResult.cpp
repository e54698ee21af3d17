/*
 * Parses a section-list reply into WebApiGuoxuejingdianZJListItem objects, one per record object,
 * while the result is being constructed.
 */
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJResult.h"

#include "webapi/base/WebApiRead.h"

WebApiGuoxuejingdianZJResult::WebApiGuoxuejingdianZJResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    // Called from the constructor body, so virtual dispatch already reaches this class's override.
    deserialize(reply);
}

void WebApiGuoxuejingdianZJResult::deserializeContinue()
{
    clearItems();
    WebApiRead::records(data(), "WebApiGuoxuejingdianZJResult", &m_lstItems, [](const QJsonObject& obj) {
        auto* item = new WebApiGuoxuejingdianZJListItem;
        item->setId(WebApiRead::integer(obj, QStringLiteral("id")));
        item->setTitle(WebApiRead::text(obj, QStringLiteral("title")));
        item->setClassType(WebApiRead::integer(obj, QStringLiteral("class_type")));
        item->setVideoUrl(WebApiRead::text(obj, QStringLiteral("video_url")));
        item->setSort(WebApiRead::integer(obj, QStringLiteral("sort")));
        // is_top compares the raw JSON value as a string: "1" gives true, while a number 1 or the
        // text "true" gives false.
        item->setIsTop(obj.value(QStringLiteral("is_top")).toString() == QLatin1String("1"));
        item->setLikeNum(WebApiRead::integer(obj, QStringLiteral("like_num")));
        item->setViewNum(WebApiRead::integer(obj, QStringLiteral("view_num")));
        return item;
    });
}
