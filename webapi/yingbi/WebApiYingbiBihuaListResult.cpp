/*
 * Fills the stroke-lesson list. For every record in the reply's data, a new
 * WebApiYingbiBihuaListItem is made and its seven text keys are copied in, in the order of the
 * properties.
 */
#include "webapi/yingbi/WebApiYingbiBihuaListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiYingbiBihuaListResult::WebApiYingbiBihuaListResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiYingbiBihuaListResult::deserializeContinue()
{
    // The list is cleared before reading so that a repeated read replaces the earlier items.
    clearItems();
    WebApiRead::records(data(), "WebApiYingbiBihuaListResult", &m_lstItems, [](const QJsonObject& obj) {
        // Each item is created without a parent and handed back to WebApiRead::records, which
        // stores it in m_lstItems.
        auto* item = new WebApiYingbiBihuaListItem;
        item->setCatalogname(WebApiRead::text(obj, QStringLiteral("catalogname")));
        item->setMedianame(WebApiRead::text(obj, QStringLiteral("medianame")));
        item->setPaths(WebApiRead::text(obj, QStringLiteral("paths")));
        item->setFilename(WebApiRead::text(obj, QStringLiteral("filename")));
        item->setXttz(WebApiRead::text(obj, QStringLiteral("xttz")));
        item->setBhjj(WebApiRead::text(obj, QStringLiteral("bhjj")));
        item->setBhjjfilename(WebApiRead::text(obj, QStringLiteral("bhjjfilename")));
        return item;
    });
}
