/*
 * Parses the family classes from the list member of data into WebApiHanzijiazuClass objects with
 * string fields, following the same reading steps as WebApiHanzijiazuClassItemList.
 */
#include "webapi/hanzijiazu/WebApiHanzijiazuClassList.h"

#include "webapi/base/WebApiRead.h"

WebApiHanzijiazuClassList::WebApiHanzijiazuClassList(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    // Runs in the constructor body, so this class's override is already in effect.
    deserialize(reply);
}

void WebApiHanzijiazuClassList::deserializeContinue()
{
    clearItems();
    static const char* const kClass = "WebApiHanzijiazuClassList";
    QJsonValue list;
    // Without a list member no records are read, so no class objects are created.
    if (!WebApiRead::listMember(data(), kClass, &list))
        return;
    WebApiRead::records(
        list, kClass, &m_lstItems,
        [](const QJsonObject& obj) {
            auto* item = new WebApiHanzijiazuClass;
            item->setId(WebApiRead::text(obj, QStringLiteral("id")));
            item->setType(WebApiRead::text(obj, QStringLiteral("type")));
            item->setName(WebApiRead::text(obj, QStringLiteral("name")));
            item->setBanner(WebApiRead::text(obj, QStringLiteral("banner")));
            item->setFamilyName(WebApiRead::text(obj, QStringLiteral("family_name")));
            return item;
        },
        WebApiRead::kEmptyFullStop);
}
