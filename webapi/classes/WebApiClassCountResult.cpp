/*
 * Parses the reply on construction and takes "count" from a non-empty "data" object; any other
 * shape leaves the count at 0.
 */
#include "webapi/classes/WebApiClassCountResult.h"

#include "webapi/base/WebApiRead.h"

WebApiClassCountResult::WebApiClassCountResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiClassCountResult::deserializeContinue()
{
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), "WebApiClassCountResult", &obj))
        return;
    m_nCount = WebApiRead::integer(obj, QStringLiteral("count"));
}
