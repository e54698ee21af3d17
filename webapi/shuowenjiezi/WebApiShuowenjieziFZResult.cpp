/*
 * Fills the lesson-character result: every record in the reply's data becomes a new
 * WebApiShuowenjieziFZListItem with its five text keys copied across.
 */
#include "webapi/shuowenjiezi/WebApiShuowenjieziFZResult.h"

#include "webapi/base/WebApiRead.h"

WebApiShuowenjieziFZResult::WebApiShuowenjieziFZResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiShuowenjieziFZResult::deserializeContinue()
{
    // The list is cleared first so that a second pass replaces the earlier items instead of
    // appending to them.
    clearItems();
    WebApiRead::records(data(), "WebApiShuowenjieziFZResult", &m_lstItems, [](const QJsonObject& obj) {
        // The lambda returns each new item to WebApiRead::records, which stores it in m_lstItems.
        auto* item = new WebApiShuowenjieziFZListItem;
        item->setKwTitle(WebApiRead::text(obj, QStringLiteral("kw_title")));
        item->setKwUrl(WebApiRead::text(obj, QStringLiteral("kw_url")));
        item->setVideoPath(WebApiRead::text(obj, QStringLiteral("video_path")));
        item->setKwSz(WebApiRead::text(obj, QStringLiteral("kw_sz")));
        item->setID(WebApiRead::text(obj, QStringLiteral("ID")));
        return item;
    });
}
