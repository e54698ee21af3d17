/*
 * Reads the reply listing one classic's catalogue into Record values, one per record of the data,
 * each built by the lambda.
 */
#include "webapi/guoxuejingdian/GuoxuejingdianCatalogResult.h"

#include "webapi/base/WebApiRead.h"

GuoxuejingdianCatalogResult::GuoxuejingdianCatalogResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void GuoxuejingdianCatalogResult::deserializeContinue()
{
    // Cleared first, so each parse replaces earlier entries instead of appending.
    m_lstItems.clear();
    WebApiRead::records(data(), "GuoxuejingdianCatalogResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        // Only id is read as a number; total stays text like the remaining fields.
        record.id = WebApiRead::integer(obj, QStringLiteral("id"));
        record.total = WebApiRead::text(obj, QStringLiteral("total"));
        record.outline = WebApiRead::text(obj, QStringLiteral("outline"));
        record.section = WebApiRead::text(obj, QStringLiteral("section"));
        record.path = WebApiRead::text(obj, QStringLiteral("path"));
        return record;
    });
}
