/*
 * Reads the class list from a JSON reply: each element of the data array becomes a record of seven
 * text fields and a count, in array order.
 */
#include "webapi/WebApiClassListResult.h"

#include "webapi/WebApiRead.h"

WebApiClassListResult::WebApiClassListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiClassListResult::deserializeContinue()
{
    // Cleared first, so a reply without an array leaves an empty list.
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiClassListResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.bid = WebApiRead::text(obj, QStringLiteral("bid"));
        record.banji_code = WebApiRead::text(obj, QStringLiteral("banji_code"));
        record.banji_name = WebApiRead::text(obj, QStringLiteral("banji_name"));
        record.grade_id = WebApiRead::text(obj, QStringLiteral("grade_id"));
        record.classid = WebApiRead::text(obj, QStringLiteral("classid"));
        record.school_code = WebApiRead::text(obj, QStringLiteral("school_code"));
        record.school_name = WebApiRead::text(obj, QStringLiteral("school_name"));
        // count is the only field read through WebApiRead::integer; ids such as bid and classid
        // stay text.
        record.count = WebApiRead::integer(obj, QStringLiteral("count"));
        m_lstItems.append(record);
    }
}
