/*
 * Turns a version-check reply into plain fields. The constructor hands the reply to the base's
 * deserialize, and the deserializeContinue override copies each key of the data object into its
 * member.
 */
#include "webapi/school/WebApiSchoolVersionResult.h"

#include "webapi/base/WebApiRead.h"

WebApiSchoolVersionResult::WebApiSchoolVersionResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiSchoolVersionResult::deserializeContinue()
{
    QJsonObject obj;
    // If data() is not a readable object, the method returns before any assignment, so every field
    // keeps what it held: 0 or empty text on a fresh result.
    if (!WebApiRead::objectData(data(), "WebApiSchoolVersionResult", &obj))
        return;
    m_strId = WebApiRead::text(obj, QStringLiteral("id"));
    m_strName = WebApiRead::text(obj, QStringLiteral("name"));
    m_nType = WebApiRead::integer(obj, QStringLiteral("type"));
    m_strContent = WebApiRead::text(obj, QStringLiteral("content"));
    m_strUrl = WebApiRead::text(obj, QStringLiteral("url"));
    m_strVersion = WebApiRead::text(obj, QStringLiteral("version"));
    m_nVersionCode = WebApiRead::integer(obj, QStringLiteral("version_code"));
    m_nIsForce = WebApiRead::integer(obj, QStringLiteral("is_force"));
}
