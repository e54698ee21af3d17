/*
 * Fills the inherited item list with one heap-allocated copybook object for each JSON element of
 * data.
 */
#include "webapi/mingtie/WebApiMingtieZTListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiMingtieZTListResult::WebApiMingtieZTListResult(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiMingtieZTListResult::deserializeContinue()
{
    // The inherited clearItems runs before parsing, so a repeat parse does not keep the previous
    // copybooks.
    clearItems();
    WebApiRead::records(data(), "WebApiMingtieZTListResult", &m_lstItems, [](const QJsonObject& obj) {
        auto* item = new WebApiMingtieZTListItem;
        item->setTitle(WebApiRead::text(obj, QStringLiteral("title")));
        item->setAuthor(WebApiRead::text(obj, QStringLiteral("author")));
        item->setWork(WebApiRead::text(obj, QStringLiteral("work")));
        item->setZuopin(WebApiRead::text(obj, QStringLiteral("zuopin")));
        item->setPath(WebApiRead::text(obj, QStringLiteral("path")));
        // total is the only field read as an integer.
        item->setTotal(WebApiRead::integer(obj, QStringLiteral("total")));
        return item;
    });
}
