/*
 * Parses a list of radical lessons from a network reply into heap items. The result owns these
 * items until takeItems hands them out, and the destructor deletes whatever is still held.
 */
#include "webapi/WebApiYingbiBushouListResult.h"

#include "webapi/WebApiRead.h"

WebApiYingbiBushouListResult::WebApiYingbiBushouListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

WebApiYingbiBushouListResult::~WebApiYingbiBushouListResult()
{
    qDeleteAll(m_lstItems);
}

QList<WebApiYingbiBushouListItem*> WebApiYingbiBushouListResult::takeItems()
{
    QList<WebApiYingbiBushouListItem*> items;
    // The swap leaves m_lstItems empty, so the destructor no longer deletes items the caller now
    // owns.
    items.swap(m_lstItems);
    return items;
}

void WebApiYingbiBushouListResult::deserializeContinue()
{
    // Old items are deleted before a new parse, so a second parse neither leaks nor appends to
    // stale entries.
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiYingbiBushouListResult", &m_lstItems, [](const QJsonObject& obj) {
        // The item is created without a parent, so the list decides its lifetime rather than Qt's
        // object tree.
        auto* item = new WebApiYingbiBushouListItem;
        item->setCatalogname(WebApiRead::text(obj, QStringLiteral("catalogname")));
        item->setMedianame(WebApiRead::text(obj, QStringLiteral("medianame")));
        item->setPaths(WebApiRead::text(obj, QStringLiteral("paths")));
        item->setFenbiUrl(WebApiRead::text(obj, QStringLiteral("fenbi_url")));
        item->setBsImg(WebApiRead::text(obj, QStringLiteral("bs_img")));
        return item;
    });
}
