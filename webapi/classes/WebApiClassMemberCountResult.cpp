/*
 * Parses on construction and stores the "count" of a non-empty "data" object, which may be a
 * number or numeric text; any other shape leaves the count unchanged.
 */
#include "webapi/classes/WebApiClassMemberCountResult.h"

#include "webapi/base/WebApiRead.h"

WebApiClassMemberCountResult::WebApiClassMemberCountResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiClassMemberCountResult::deserializeContinue()
{
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), "WebApiClassMemberCountResult", &obj))
        return;
    m_nCount = WebApiRead::integer(obj, QStringLiteral("count"));
}
