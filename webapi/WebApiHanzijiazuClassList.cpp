#include "webapi/WebApiHanzijiazuClassList.h"

#include "webapi/WebApiRead.h"

WebApiHanzijiazuClassList::WebApiHanzijiazuClassList(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

WebApiHanzijiazuClassList::~WebApiHanzijiazuClassList()
{
    qDeleteAll(m_lstItems);
}

QList<WebApiHanzijiazuClass*> WebApiHanzijiazuClassList::takeItems()
{
    QList<WebApiHanzijiazuClass*> items;
    items.swap(m_lstItems);
    return items;
}

void WebApiHanzijiazuClassList::deserializeContinue()
{
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    QJsonArray array;
    if (!data().isObject()) {
        WebApiRead::logFault("WebApiHanzijiazuClassList", WebApiRead::kFormatError);
        return;
    }
    if (!WebApiRead::arrayData(data().toObject().value(QStringLiteral("list")), "WebApiHanzijiazuClassList", &array,
            WebApiRead::kEmptyFullStop))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        auto* item = new WebApiHanzijiazuClass;
        item->setId(WebApiRead::text(obj, QStringLiteral("id")));
        item->setType(WebApiRead::text(obj, QStringLiteral("type")));
        item->setName(WebApiRead::text(obj, QStringLiteral("name")));
        item->setBanner(WebApiRead::text(obj, QStringLiteral("banner")));
        item->setFamilyName(WebApiRead::text(obj, QStringLiteral("family_name")));
        m_lstItems.append(item);
    }
}
