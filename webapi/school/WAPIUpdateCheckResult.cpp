/*
 * Reads the newest-version description from the data object into separate members: text fields
 * through vtext, and the version code and force flag as integers.
 */
#include "webapi/school/WAPIUpdateCheckResult.h"

#include "webapi/base/WebApiRead.h"

WAPIUpdateCheckResult::WAPIUpdateCheckResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WAPIUpdateCheckResult::deserializeContinue()
{
    QJsonObject obj;
    // If data is not an object, every member keeps its value, which is empty strings and zero on a
    // fresh result.
    if (!WebApiRead::objectData(data(), "WAPIUpdateCheckResult", &obj))
        return;
    m_strId = WebApiRead::vtext(obj, QStringLiteral("id"));
    m_strName = WebApiRead::vtext(obj, QStringLiteral("name"));
    m_strType = WebApiRead::vtext(obj, QStringLiteral("type"));
    m_strContent = WebApiRead::vtext(obj, QStringLiteral("content"));
    m_strUrl = WebApiRead::vtext(obj, QStringLiteral("url"));
    m_strVersion = WebApiRead::vtext(obj, QStringLiteral("version"));
    m_nVersionCode = WebApiRead::integer(obj, QStringLiteral("version_code"));
    m_nIsForce = WebApiRead::integer(obj, QStringLiteral("is_force"));
    m_strCreatedTime = WebApiRead::vtext(obj, QStringLiteral("created_time"));
}
