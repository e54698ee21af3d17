/*
 * Fills the catalogue result: each record in the reply's data becomes a new
 * WebApiShuowenjieziMLListItem holding id, title, kw_url and video_path.
 */
#include "webapi/shuowenjiezi/WebApiShuowenjieziMLResult.h"

#include "webapi/base/WebApiRead.h"

WebApiShuowenjieziMLResult::WebApiShuowenjieziMLResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiShuowenjieziMLResult::deserializeContinue()
{
    // The list is cleared before reading so that repeated deserialization does not duplicate
    // entries.
    clearItems();
    WebApiRead::records(data(), "WebApiShuowenjieziMLResult", &m_lstItems, [](const QJsonObject& obj) {
        auto* item = new WebApiShuowenjieziMLListItem;
        item->setId(WebApiRead::text(obj, QStringLiteral("id")));
        item->setKwTitle(WebApiRead::text(obj, QStringLiteral("kw_title")));
        item->setKwUrl(WebApiRead::text(obj, QStringLiteral("kw_url")));
        item->setVideoPath(WebApiRead::text(obj, QStringLiteral("video_path")));
        return item;
    });
}
