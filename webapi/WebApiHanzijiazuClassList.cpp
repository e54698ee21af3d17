/*
 * Parses the list of character-family classes. The constructor passes the reply to deserialize,
 * and deserializeContinue clears the previous items, checks that the data is an object, and hands
 * its list value to WebApiRead::records together with a lambda that builds one
 * WebApiHanzijiazuClass per record.
 */
#include "webapi/WebApiHanzijiazuClassList.h"

#include "webapi/WebApiRead.h"

WebApiHanzijiazuClassList::WebApiHanzijiazuClassList(QNetworkReply* reply, QObject* parent)
    : WebApiItemsResult(parent)
{
    deserialize(reply);
}

void WebApiHanzijiazuClassList::deserializeContinue()
{
    clearItems();
    static const char* const kClass = "WebApiHanzijiazuClassList";
    if (!data().isObject()) {
        WebApiRead::logFault(kClass, WebApiRead::kFormatError);
        return;
    }
    const QJsonValue list = data().toObject().value(QStringLiteral("list"));
    WebApiRead::records(
        list, kClass, &m_lstItems,
        [](const QJsonObject& obj) {
            // The lambda returns a new object with no parent, and records receives it for
            // m_lstItems.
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
