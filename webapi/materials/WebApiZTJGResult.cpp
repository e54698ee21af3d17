/*
 * Reads a lesson's structure types into id and type text pairs in m_lstItems, clearing earlier
 * records first. The mutable items() lets a caller edit the records in place.
 */
#include "webapi/materials/WebApiZTJGResult.h"

#include "webapi/base/WebApiRead.h"

WebApiZTJGResult::WebApiZTJGResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZTJGResult::deserializeContinue()
{
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiZTJGResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.type = WebApiRead::text(obj, QStringLiteral("type"));
        return record;
    });
}
