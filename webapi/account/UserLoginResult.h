/*
 * Login result that holds four strings and one integer read from the reply's data object. The
 * constructor passes the reply straight to deserialize, and the getters return the stored copies.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Result of a login: the account and its login token.
class UserLoginResult : public LNJsonResult
{
public:
    explicit UserLoginResult(QNetworkReply* reply, QObject* parent = nullptr);

    QString login_token() const { return m_strLoginToken; }
    QString uid() const { return m_strUid; }
    QString avatar() const { return m_strAvatar; }
    QString nickname() const { return m_strNickname; }
    int offschool_cache() const { return m_nOffschoolCache; }

protected:
    void deserializeContinue() override;

private:
    QString m_strLoginToken;
    QString m_strUid;
    QString m_strAvatar;
    QString m_strNickname;
    // Starts at 0, which stays in place when parsing finds no data object.
    int m_nOffschoolCache = 0;
};
