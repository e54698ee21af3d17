/*
 * Reads the characters of one structure type into value records of seven text fields, each taken
 * from the JSON key of the same name.
 */
#include "webapi/materials/WebApiZTJGSZResult.h"

#include "webapi/base/WebApiRead.h"

WebApiZTJGSZResult::WebApiZTJGSZResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZTJGSZResult::deserializeContinue()
{
    // Cleared first so a second parse replaces the records instead of appending to them.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiZTJGSZResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.number = WebApiRead::text(obj, QStringLiteral("number"));
        record.word = WebApiRead::text(obj, QStringLiteral("word"));
        record.jgflgcfx = WebApiRead::text(obj, QStringLiteral("jgflgcfx"));
        record.miaoshu = WebApiRead::text(obj, QStringLiteral("miaoshu"));
        record.type = WebApiRead::text(obj, QStringLiteral("type"));
        record.kwbt = WebApiRead::text(obj, QStringLiteral("kwbt"));
        return record;
    });
}
