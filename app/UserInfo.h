/*
 * Plain field holder for the signed-in user. QML sees seven CONSTANT properties, so a later setter
 * call sends QML no change notification, and the user id and token are reachable only from C++.
 * RememberedSignIn copies every field except the password and the remember flag into the settings
 * and back.
 */
#pragma once
// The signed-in user's record. Read-only for QML; the login window and the
// web-API layer fill it through the C++ setters.
#include <QObject>
#include <QString>

class UserInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString loginName READ loginName CONSTANT)
    Q_PROPERTY(QString loginPWD READ loginPWD CONSTANT)
    Q_PROPERTY(QString userType READ userType CONSTANT)
    Q_PROPERTY(bool rememberPWD READ rememberPWD CONSTANT)
    Q_PROPERTY(QString userAvatar READ userAvatar CONSTANT)
    Q_PROPERTY(QString userNickname READ userNickname CONSTANT)
    Q_PROPERTY(int videoCache READ videoCache CONSTANT)
public:
    explicit UserInfo(QObject* parent = nullptr);

    QString loginName() const { return m_strLoginName; }
    void setLoginName(const QString& v) { m_strLoginName = v; }
    QString loginPWD() const { return m_strLoginPWD; }
    void setLoginPWD(const QString& v) { m_strLoginPWD = v; }
    QString userType() const { return m_strUserType; }
    void setUserType(const QString& v) { m_strUserType = v; }
    bool rememberPWD() const { return m_bRememberPWD; }
    void setRememberPWD(bool v) { m_bRememberPWD = v; }
    QString userAvatar() const { return m_strUserAvatar; }
    void setUserAvatar(const QString& v) { m_strUserAvatar = v; }
    QString userNickname() const { return m_strUserNickname; }
    void setUserNickname(const QString& v) { m_strUserNickname = v; }
    // 1 enables the local video cache.
    int videoCache() const { return m_nVideoCache; }
    void setVideoCache(int v) { m_nVideoCache = v; }

    // Sent with every authenticated call; not visible to QML.
    QString userId() const { return m_strUserId; }
    // RememberedSignIn::remember refuses a user whose id is empty, and a kept record without an id
    // counts as none, so an empty id always blocks an offline start.
    void setUserId(const QString& v) { m_strUserId = v; }
    QString token() const { return m_strToken; }
    void setToken(const QString& v) { m_strToken = v; }

private:
    QString m_strLoginName;
    QString m_strLoginPWD;
    QString m_strUserType;
    bool m_bRememberPWD = false;
    QString m_strUserAvatar;
    QString m_strUserNickname;
    // 0 leaves the local video cache off; RememberedSignIn restores this field with toInt, so a
    // kept record without the entry also gives 0.
    int m_nVideoCache = 0;
    QString m_strUserId;
    QString m_strToken;
};
