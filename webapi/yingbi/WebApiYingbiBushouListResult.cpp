/*
 * Fills the radical-lesson list: each record in the reply's data becomes a new
 * WebApiYingbiBushouListItem with its five text keys copied in.
 */
#include "webapi/yingbi/WebApiYingbiBushouListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiYingbiBushouListResult::WebApiYingbiBushouListResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiYingbiBushouListResult::deserializeContinue()
{
    // The list is cleared first so that only this reply's records remain.
    clearItems();
    WebApiRead::records(data(), "WebApiYingbiBushouListResult", &m_lstItems, [](const QJsonObject& obj) {
        auto* item = new WebApiYingbiBushouListItem;
        item->setCatalogname(WebApiRead::text(obj, QStringLiteral("catalogname")));
        item->setMedianame(WebApiRead::text(obj, QStringLiteral("medianame")));
        item->setPaths(WebApiRead::text(obj, QStringLiteral("paths")));
        item->setFenbiUrl(WebApiRead::text(obj, QStringLiteral("fenbi_url")));
        item->setBsImg(WebApiRead::text(obj, QStringLiteral("bs_img")));
        return item;
    });
}
