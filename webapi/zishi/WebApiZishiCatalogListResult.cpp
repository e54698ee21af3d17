/*
 * Reads the sub-type list. Each record of the reply's data is copied by value into a Record
 * holding sub_type and sub_type_name.
 */
#include "webapi/zishi/WebApiZishiCatalogListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiZishiCatalogListResult::WebApiZishiCatalogListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZishiCatalogListResult::deserializeContinue()
{
    // The list is emptied first so that a repeated read replaces the earlier records. Records are
    // values, so nothing needs deleting.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiZishiCatalogListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.sub_type = WebApiRead::text(obj, QStringLiteral("sub_type"));
        record.sub_type_name = WebApiRead::text(obj, QStringLiteral("sub_type_name"));
        return record;
    });
}
