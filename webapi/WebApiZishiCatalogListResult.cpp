/*
 * Parses the reply's data array into pairs of sub_type and sub_type_name, one record per element
 * in array order.
 */
#include "webapi/WebApiZishiCatalogListResult.h"

#include "webapi/WebApiRead.h"

WebApiZishiCatalogListResult::WebApiZishiCatalogListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZishiCatalogListResult::deserializeContinue()
{
    // Cleared up front, so a failed read leaves no records from an earlier parse.
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiZishiCatalogListResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.sub_type = WebApiRead::text(obj, QStringLiteral("sub_type"));
        record.sub_type_name = WebApiRead::text(obj, QStringLiteral("sub_type_name"));
        m_lstItems.append(record);
    }
}
