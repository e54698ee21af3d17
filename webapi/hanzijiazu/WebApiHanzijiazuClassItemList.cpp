/*
 * Parses the lessons of one family class: the records sit under a list member of data rather than
 * in data itself, and each record object becomes one WebApiHanzijiazuClassItem.
 */
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItemList.h"

#include "webapi/base/WebApiRead.h"

WebApiHanzijiazuClassItemList::WebApiHanzijiazuClassItemList(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiHanzijiazuClassItemList::deserializeContinue()
{
    clearItems();
    // One name is passed to both reads so they report under the same class.
    static const char* const kClass = "WebApiHanzijiazuClassItemList";
    QJsonValue list;
    // If no list member is found, parsing stops before any item is built.
    if (!WebApiRead::listMember(data(), kClass, &list))
        return;
    WebApiRead::records(
        list, kClass, &m_lstItems,
        [](const QJsonObject& obj) {
            auto* item = new WebApiHanzijiazuClassItem;
            item->setId(WebApiRead::text(obj, QStringLiteral("id")));
            item->setClassType(WebApiRead::text(obj, QStringLiteral("class_type")));
            item->setDirectoryType(WebApiRead::text(obj, QStringLiteral("directory_type")));
            item->setDirectoryName(WebApiRead::text(obj, QStringLiteral("directory_name")));
            item->setUrl(WebApiRead::text(obj, QStringLiteral("url")));
            item->setCoverUrl(WebApiRead::text(obj, QStringLiteral("cover_url")));
            item->setTitle(WebApiRead::text(obj, QStringLiteral("title")));
            item->setSetName(WebApiRead::text(obj, QStringLiteral("set_name")));
            // words is the only list-valued field; texts() turns its value into a QStringList.
            item->setWords(WebApiRead::texts(obj.value(QStringLiteral("words"))));
            return item;
        },
        WebApiRead::kEmptyFullStop);
}
