/*
 * Parses a textbook's lesson catalogue into Record values holding grade_id, KEWEN and KWURL, all
 * read as text.
 */
#include "webapi/materials/MaterialCatalogListResult.h"

#include "webapi/base/WebApiRead.h"

MaterialCatalogListResult::MaterialCatalogListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void MaterialCatalogListResult::deserializeContinue()
{
    // Emptied before reading, so nothing from an earlier parse survives.
    m_lstItems.clear();
    WebApiRead::records(data(), "MaterialCatalogListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.grade_id = WebApiRead::text(obj, QStringLiteral("grade_id"));
        record.KEWEN = WebApiRead::text(obj, QStringLiteral("KEWEN"));
        record.KWURL = WebApiRead::text(obj, QStringLiteral("KWURL"));
        return record;
    });
}
