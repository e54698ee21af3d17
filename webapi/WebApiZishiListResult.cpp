/*
 * Turns the reply's data array into records of type and type_name, one per element.
 */
#include "webapi/WebApiZishiListResult.h"

#include "webapi/WebApiRead.h"

WebApiZishiListResult::WebApiZishiListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZishiListResult::deserializeContinue()
{
    m_lstItems.clear();
    QJsonArray array;
    // If the data is not an array, the result keeps an empty list.
    if (!WebApiRead::arrayData(data(), "WebApiZishiListResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.type = WebApiRead::text(obj, QStringLiteral("type"));
        record.type_name = WebApiRead::text(obj, QStringLiteral("type_name"));
        m_lstItems.append(record);
    }
}
