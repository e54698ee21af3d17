/*
 * Reads the data array of a reply into value records, each holding an id and a type. If the
 * payload is not an array, the list stays empty.
 */
#include "webapi/WebApiZTJGResult.h"

#include "webapi/WebApiRead.h"

WebApiZTJGResult::WebApiZTJGResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZTJGResult::deserializeContinue()
{
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiZTJGResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        // A non-object element turns into an empty object, and its record is still appended.
        const QJsonObject obj = element.toObject();
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.type = WebApiRead::text(obj, QStringLiteral("type"));
        m_lstItems.append(record);
    }
}
