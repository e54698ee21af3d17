/*
 * Fills value records from the reply's data array, keeping array order, with seven text fields per
 * record. The list is cleared first, so a failed arrayData read leaves it empty rather than stale.
 */
#include "webapi/WebApiZTJGSZResult.h"

#include "webapi/WebApiRead.h"

WebApiZTJGSZResult::WebApiZTJGSZResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZTJGSZResult::deserializeContinue()
{
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiZTJGSZResult", &array))
        return;
    // Reserves once for the whole array, because every element yields exactly one record, whether
    // it is an object or not.
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.number = WebApiRead::text(obj, QStringLiteral("number"));
        record.word = WebApiRead::text(obj, QStringLiteral("word"));
        record.jgflgcfx = WebApiRead::text(obj, QStringLiteral("jgflgcfx"));
        record.miaoshu = WebApiRead::text(obj, QStringLiteral("miaoshu"));
        record.type = WebApiRead::text(obj, QStringLiteral("type"));
        record.kwbt = WebApiRead::text(obj, QStringLiteral("kwbt"));
        m_lstItems.append(record);
    }
}
