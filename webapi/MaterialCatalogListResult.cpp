/*
 * Turns the data array of a JSON reply into records of grade_id, KEWEN and KWURL, one per element,
 * in array order.
 */
#include "webapi/MaterialCatalogListResult.h"

#include "webapi/WebApiRead.h"

MaterialCatalogListResult::MaterialCatalogListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void MaterialCatalogListResult::deserializeContinue()
{
    // Cleared first, so a failed arrayData leaves no records from an earlier parse.
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "MaterialCatalogListResult", &array))
        return;
    // The list is sized to the array once, before the appends.
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.grade_id = WebApiRead::text(obj, QStringLiteral("grade_id"));
        record.KEWEN = WebApiRead::text(obj, QStringLiteral("KEWEN"));
        record.KWURL = WebApiRead::text(obj, QStringLiteral("KWURL"));
        m_lstItems.append(record);
    }
}
