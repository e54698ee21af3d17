#pragma once

#include "sandbox/SandboxReply.h"

class SandboxStore;

// Phone-number accounts: SMS codes, registration, sign-in, password reset and
// change, and the tokens that every other call presents.
class SandboxAccounts
{
public:
    static constexpr const char* kDemoSmsCode = "123456";
    static constexpr const char* kDemoTeacherPhone = "13800138000";
    static constexpr const char* kDemoPassword = "demo1234";

    SandboxAccounts(SandboxStore& store, QString mediaBase);

    void createSchema();
    void seed(); // demo teachers and students, only into an empty store

    // 0 when the token is empty or unknown.
    qint64 uidForToken(const QString& token) const;
    QString nickname(qint64 uid) const;
    QString avatar(qint64 uid) const;

    SandboxReply sendSms(const SandboxCall& call);
    SandboxReply registerUser(const SandboxCall& call);
    SandboxReply login(const SandboxCall& call);
    SandboxReply forgetPassword(const SandboxCall& call);
    SandboxReply resetPassword(const SandboxCall& call);

    static bool signMatches(const QMap<QString, QString>& fields);
    static QString sign(const QMap<QString, QString>& fields);

    qint64 addUser(
        const QString& mobile, const QString& password, const QString& nickname, int role, int offschoolCache);

private:
    bool checkPassword(qint64 uid, const QString& password) const;
    void setPassword(qint64 uid, const QString& password);
    bool consumeSmsCode(const QString& mobile, const QString& code);
    QString newToken(qint64 uid);

    SandboxStore& m_store;
    QString m_mediaBase;
};
