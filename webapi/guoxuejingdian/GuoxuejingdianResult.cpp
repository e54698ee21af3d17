/*
 * Reads the reply listing the recited classics into Record values, one per record of the data,
 * with every field read as text by the lambda.
 */
#include "webapi/guoxuejingdian/GuoxuejingdianResult.h"

#include "webapi/base/WebApiRead.h"

GuoxuejingdianResult::GuoxuejingdianResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void GuoxuejingdianResult::deserializeContinue()
{
    // Cleared first, so each parse starts from an empty list rather than adding to the last one.
    m_lstItems.clear();
    WebApiRead::records(data(), "GuoxuejingdianResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.name = WebApiRead::text(obj, QStringLiteral("name"));
        record.author = WebApiRead::text(obj, QStringLiteral("author"));
        record.created = WebApiRead::text(obj, QStringLiteral("created"));
        record.remark = WebApiRead::text(obj, QStringLiteral("remark"));
        return record;
    });
}
