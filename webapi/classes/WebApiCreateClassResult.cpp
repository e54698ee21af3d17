/*
 * Reads the new class from a non-empty "data" object while the object is built. Each field is read
 * as a JSON string, so an absent or non-string field comes out empty.
 */
#include "webapi/classes/WebApiCreateClassResult.h"

#include "webapi/base/WebApiRead.h"

WebApiCreateClassResult::WebApiCreateClassResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiCreateClassResult::deserializeContinue()
{
    QJsonObject obj;
    // When "data" is rejected, all five fields stay empty.
    if (!WebApiRead::objectData(data(), "WebApiCreateClassResult", &obj))
        return;
    m_strBid = WebApiRead::text(obj, QStringLiteral("bid"));
    m_strBanjiName = WebApiRead::text(obj, QStringLiteral("banji_name"));
    m_strBanjiCode = WebApiRead::text(obj, QStringLiteral("banji_code"));
    m_strSchoolCode = WebApiRead::text(obj, QStringLiteral("school_code"));
    m_strSchoolName = WebApiRead::text(obj, QStringLiteral("school_name"));
}
