/*
 * Reads the reply listing the school's classes into Record values of id and class name, one per
 * record of the data.
 */
#include "webapi/classes/WebApiInternalClassListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiInternalClassListResult::WebApiInternalClassListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiInternalClassListResult::deserializeContinue()
{
    // Cleared first, so each parse replaces the previous records instead of adding to them.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiInternalClassListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.class_name = WebApiRead::text(obj, QStringLiteral("class_name"));
        return record;
    });
}
