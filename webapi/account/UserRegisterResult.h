/*
 * Registration result that exposes three strings read from the reply's data object. Unlike the
 * login result, it carries a username but no avatar, nickname or offschool_cache.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Result of a registration: the new account and its login token.
class UserRegisterResult : public LNJsonResult
{
public:
    explicit UserRegisterResult(QNetworkReply* reply, QObject* parent = nullptr);

    QString uid() const { return m_strUid; }
    QString username() const { return m_strUsername; }
    QString login_token() const { return m_strLoginToken; }

protected:
    void deserializeContinue() override;

private:
    QString m_strUid;
    QString m_strUsername;
    QString m_strLoginToken;
};
