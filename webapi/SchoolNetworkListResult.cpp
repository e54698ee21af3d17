/*
 * Turns a JSON reply's data into name and url records through WebApiRead::records, which is given
 * the lambda that builds each record.
 */
#include "webapi/SchoolNetworkListResult.h"

#include "webapi/WebApiRead.h"

SchoolNetworkListResult::SchoolNetworkListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void SchoolNetworkListResult::deserializeContinue()
{
    // Cleared first, so an earlier parse does not remain.
    m_lstItems.clear();
    WebApiRead::records(data(), "SchoolNetworkListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.name = WebApiRead::text(obj, QStringLiteral("name"));
        record.url = WebApiRead::text(obj, QStringLiteral("url"));
        return record;
    });
}
