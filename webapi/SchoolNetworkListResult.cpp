#include "webapi/SchoolNetworkListResult.h"

#include "webapi/WebApiRead.h"

SchoolNetworkListResult::SchoolNetworkListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void SchoolNetworkListResult::deserializeContinue()
{
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "SchoolNetworkListResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.name = WebApiRead::text(obj, QStringLiteral("name"));
        record.url = WebApiRead::text(obj, QStringLiteral("url"));
        m_lstItems.append(record);
    }
}
