/*
 * Parses a JSON reply whose data is an array into records of five text fields (id, name, author,
 * created, remark), kept in array order.
 */
#include "webapi/GuoxuejingdianResult.h"

#include "webapi/WebApiRead.h"

GuoxuejingdianResult::GuoxuejingdianResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void GuoxuejingdianResult::deserializeContinue()
{
    // Cleared before the check, so when arrayData fails the result is an empty list.
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "GuoxuejingdianResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        // A non-object element converts to an empty object, so it still yields a record, holding
        // whatever WebApiRead::text returns for missing keys.
        const QJsonObject obj = element.toObject();
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.name = WebApiRead::text(obj, QStringLiteral("name"));
        record.author = WebApiRead::text(obj, QStringLiteral("author"));
        record.created = WebApiRead::text(obj, QStringLiteral("created"));
        record.remark = WebApiRead::text(obj, QStringLiteral("remark"));
        m_lstItems.append(record);
    }
}
