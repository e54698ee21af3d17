/*
 * Reads the posture-type list: each record of the reply's data becomes a Record carrying type and
 * type_name.
 */
#include "webapi/zishi/WebApiZishiListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiZishiListResult::WebApiZishiListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZishiListResult::deserializeContinue()
{
    // Clearing first keeps only the records of the latest read.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiZishiListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.type = WebApiRead::text(obj, QStringLiteral("type"));
        record.type_name = WebApiRead::text(obj, QStringLiteral("type_name"));
        return record;
    });
}
