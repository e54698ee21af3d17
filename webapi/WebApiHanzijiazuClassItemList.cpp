/*
 * Parses the lesson list of one character-family class. The constructor hands the network reply to
 * deserialize, and the deserializeContinue override turns the list array in the data into
 * WebApiHanzijiazuClassItem objects that this result owns. The destructor deletes any items still
 * held, while takeItems swaps them out so the caller becomes their owner.
 */
#include "webapi/WebApiHanzijiazuClassItemList.h"

#include "webapi/WebApiRead.h"

WebApiHanzijiazuClassItemList::WebApiHanzijiazuClassItemList(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

WebApiHanzijiazuClassItemList::~WebApiHanzijiazuClassItemList()
{
    qDeleteAll(m_lstItems);
}

QList<WebApiHanzijiazuClassItem*> WebApiHanzijiazuClassItemList::takeItems()
{
    QList<WebApiHanzijiazuClassItem*> items;
    // The swap empties the member in one step, so the destructor later deletes nothing the caller
    // now holds.
    items.swap(m_lstItems);
    return items;
}

void WebApiHanzijiazuClassItemList::deserializeContinue()
{
    // Old items are deleted before parsing, so a second parse neither leaks nor duplicates them,
    // and any failure below leaves the list empty.
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    QJsonArray array;
    if (!data().isObject()) {
        WebApiRead::logFault("WebApiHanzijiazuClassItemList", WebApiRead::kFormatError);
        return;
    }
    if (!WebApiRead::arrayData(data().toObject().value(QStringLiteral("list")), "WebApiHanzijiazuClassItemList", &array,
            WebApiRead::kEmptyFullStop))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        // A non-object element becomes an empty object, so it still yields an item, built from an
        // empty object.
        const QJsonObject obj = element.toObject();
        auto* item = new WebApiHanzijiazuClassItem;
        item->setId(WebApiRead::text(obj, QStringLiteral("id")));
        item->setClassType(WebApiRead::text(obj, QStringLiteral("class_type")));
        item->setDirectoryType(WebApiRead::text(obj, QStringLiteral("directory_type")));
        item->setDirectoryName(WebApiRead::text(obj, QStringLiteral("directory_name")));
        item->setUrl(WebApiRead::text(obj, QStringLiteral("url")));
        item->setCoverUrl(WebApiRead::text(obj, QStringLiteral("cover_url")));
        item->setTitle(WebApiRead::text(obj, QStringLiteral("title")));
        item->setSetName(WebApiRead::text(obj, QStringLiteral("set_name")));
        item->setWords(WebApiRead::texts(obj.value(QStringLiteral("words"))));
        m_lstItems.append(item);
    }
}
