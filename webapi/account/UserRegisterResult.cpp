/*
 * Pulls uid, username and login_token from the data object of a registration reply.
 */
#include "webapi/account/UserRegisterResult.h"

#include "webapi/base/WebApiRead.h"

UserRegisterResult::UserRegisterResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void UserRegisterResult::deserializeContinue()
{
    QJsonObject obj;
    // Returns without touching the fields when no data object is found.
    if (!WebApiRead::objectData(data(), "UserRegisterResult", &obj))
        return;
    m_strUid = WebApiRead::text(obj, QStringLiteral("uid"));
    m_strUsername = WebApiRead::text(obj, QStringLiteral("username"));
    m_strLoginToken = WebApiRead::text(obj, QStringLiteral("login_token"));
}
