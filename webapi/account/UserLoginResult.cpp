/*
 * Reads the data object of a login reply into the token, uid, avatar, nickname and offschool_cache
 * fields.
 */
#include "webapi/account/UserLoginResult.h"

#include "webapi/base/WebApiRead.h"

UserLoginResult::UserLoginResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void UserLoginResult::deserializeContinue()
{
    QJsonObject obj;
    // Without a data object, the fields keep their earlier values: empty strings and 0 on a fresh
    // result.
    if (!WebApiRead::objectData(data(), "UserLoginResult", &obj))
        return;
    m_strLoginToken = WebApiRead::text(obj, QStringLiteral("login_token"));
    m_strUid = WebApiRead::text(obj, QStringLiteral("uid"));
    m_strAvatar = WebApiRead::text(obj, QStringLiteral("avatar"));
    m_strNickname = WebApiRead::text(obj, QStringLiteral("nickname"));
    m_nOffschoolCache = WebApiRead::integer(obj, QStringLiteral("offschool_cache"));
}
