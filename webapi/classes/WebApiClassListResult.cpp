/*
 * Turns the reply's "data" array into class records as soon as the object is built, one Record per
 * element, in arrival order.
 */
#include "webapi/classes/WebApiClassListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiClassListResult::WebApiClassListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiClassListResult::deserializeContinue()
{
    // Clearing first means a rejected "data" leaves an empty list, not stale records.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiClassListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.bid = WebApiRead::text(obj, QStringLiteral("bid"));
        record.banji_code = WebApiRead::text(obj, QStringLiteral("banji_code"));
        record.banji_name = WebApiRead::text(obj, QStringLiteral("banji_name"));
        record.grade_id = WebApiRead::text(obj, QStringLiteral("grade_id"));
        record.classid = WebApiRead::text(obj, QStringLiteral("classid"));
        record.school_code = WebApiRead::text(obj, QStringLiteral("school_code"));
        record.school_name = WebApiRead::text(obj, QStringLiteral("school_name"));
        // count accepts a number or numeric text and gives 0 otherwise; the text fields are empty
        // unless they hold a JSON string.
        record.count = WebApiRead::integer(obj, QStringLiteral("count"));
        return record;
    });
}
