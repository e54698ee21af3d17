/*
 * Turns the reply data, which is expected to be a bare array, into id and class_name records held
 * by value in m_lstItems. The list is cleared first, so a failed read leaves it empty.
 */
#include "webapi/WebApiInternalClassListResult.h"

#include "webapi/WebApiRead.h"

WebApiInternalClassListResult::WebApiInternalClassListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiInternalClassListResult::deserializeContinue()
{
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiInternalClassListResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.class_name = WebApiRead::text(obj, QStringLiteral("class_name"));
        m_lstItems.append(record);
    }
}
