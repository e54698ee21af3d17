/*
 * Reads the video host list from data into name and url pairs, clearing earlier records first so a
 * repeat parse replaces them.
 */
#include "webapi/school/SchoolNetworkListResult.h"

#include "webapi/base/WebApiRead.h"

SchoolNetworkListResult::SchoolNetworkListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void SchoolNetworkListResult::deserializeContinue()
{
    m_lstItems.clear();
    WebApiRead::records(data(), "SchoolNetworkListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.name = WebApiRead::text(obj, QStringLiteral("name"));
        record.url = WebApiRead::text(obj, QStringLiteral("url"));
        return record;
    });
}
