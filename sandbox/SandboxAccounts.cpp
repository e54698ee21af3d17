/*
 * Holds the sandbox's accounts in three tables of the shared store: users with salted, iterated
 * password hashes, login tokens, and one pending SMS code per mobile number. Requests arrive as
 * SandboxCall fields and leave as SandboxReply success or failure with a status code. Registration
 * and the forgotten-password path each need a code from sendSms first, and consumeSmsCode deletes
 * it on success. Tokens issued at login or registration are turned back into a uid by uidForToken,
 * and the request signature is a keyed MD5 over the sorted fields.
 */
#include "sandbox/SandboxAccounts.h"

#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Draws each byte from the system generator, so randomHex(16) gives 32 hex characters, used for
// salts and tokens alike.
QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        raw[i] = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// Starts from the UTF-8 of salt plus password, then hashes the salt's Latin-1 bytes in front of
// the previous digest 5000 times with SHA-256, giving 64 hex characters.
QString hashPassword(const QString& salt, const QString& password)
{
    // Iterated so that a copied database does not give the passwords away cheaply.
    QByteArray digest = (salt + password).toUtf8();
    for (int i = 0; i < 5000; ++i)
        digest = QCryptographicHash::hash(salt.toLatin1() + digest, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex());
}

bool isMobile(const QString& text)
{
    // An 11-digit number starting with 1 and then 3 to 9: "13800138001" passes, while
    // "12800138001" or a 10-digit number fails.
    static const QRegularExpression re(QStringLiteral("^1[3-9]\\d{9}$"));
    return re.match(text).hasMatch();
}

bool isAcceptablePassword(const QString& password)
{
    return password.size() >= 6 && password.size() <= 20;
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

SandboxAccounts::SandboxAccounts(SandboxStore& store, QString mediaBase)
    : m_store(store)
    , m_mediaBase(std::move(mediaBase))
{ }

void SandboxAccounts::createSchema()
{
    // IF NOT EXISTS makes repeated calls harmless. Because mobile is UNIQUE, a second insert with
    // the same number fails.
    m_store.exec("CREATE TABLE IF NOT EXISTS users (uid INTEGER PRIMARY KEY, mobile TEXT UNIQUE NOT NULL,"
                 " salt TEXT NOT NULL, hash TEXT NOT NULL, nickname TEXT NOT NULL, role INTEGER NOT NULL,"
                 " offschool_cache INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL)");
    m_store.exec(
        "CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, uid INTEGER NOT NULL, created INTEGER NOT NULL)");
    m_store.exec(
        "CREATE TABLE IF NOT EXISTS sms_codes (mobile TEXT PRIMARY KEY, code TEXT NOT NULL, expires INTEGER NOT NULL)");
}

qint64 SandboxAccounts::addUser(
    const QString& mobile, const QString& password, const QString& nickname, int role, int offschoolCache)
{
    // Each user gets a fresh salt, so equal passwords store different hashes.
    const QString salt = randomHex(16);
    return m_store.exec("INSERT INTO users (mobile, salt, hash, nickname, role, offschool_cache, created)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        { mobile, salt, hashPassword(salt, password), nickname, role, offschoolCache, now() });
}

void SandboxAccounts::seed()
{
    // Seeds only an empty users table, so restarting on an existing store keeps its accounts and
    // changed passwords.
    if (m_store.scalar("SELECT COUNT(*) FROM users").toLongLong() > 0)
        return;
    const QString password = QString::fromLatin1(kDemoPassword);
    m_store.transaction([&] {
        // uid 1001 and 1002: the demo teachers (the first may keep videos in the local cache).
        m_store.exec("INSERT INTO users (uid, mobile, salt, hash, nickname, role, offschool_cache, created)"
                     " VALUES (1000, '10000000000', '', '', '系统', 0, 0, 0)");
        addUser(QString::fromLatin1(kDemoTeacherPhone), password, QStringLiteral("王老师"), 1, 1);
        addUser(QStringLiteral("13800138001"), password, QStringLiteral("李老师"), 1, 0);
        // The placeholder row at uid 1000 made the two teachers just inserted follow it as 1001
        // and 1002; it is removed once they exist.
        m_store.exec("DELETE FROM users WHERE uid = 1000");
        const QStringList surnames = QStringLiteral("张 王 李 赵 刘 陈 杨 黄 周 吴").split(QLatin1Char(' '));
        const QStringList names
            = QStringLiteral("子涵 欣怡 浩然 梓萱 宇轩 雨桐 俊熙 诗涵 一诺 子墨 思远 嘉怡").split(QLatin1Char(' '));
        for (int i = 0; i < 36; ++i) {
            // The index is padded to eight digits, so i = 0 gives "13900000001", an 11-digit
            // number that isMobile accepts.
            const QString mobile = QStringLiteral("139%1").arg(i + 1, 8, 10, QLatin1Char('0'));
            // Names cycle through both lists; for i = 5 the surname is entry 5 and the given name
            // is entry 35 % 12 = 11.
            addUser(mobile, password, surnames.at(i % surnames.size()) + names.at((i * 7) % names.size()), 2, 0);
        }
    });
}

qint64 SandboxAccounts::uidForToken(const QString& token) const
{
    // A blank or whitespace-only token answers 0 without querying the store.
    if (token.trimmed().isEmpty())
        return 0;
    return m_store.scalar("SELECT uid FROM tokens WHERE token = ?", { token }).toLongLong();
}

QString SandboxAccounts::nickname(qint64 uid) const
{
    return m_store.scalar("SELECT nickname FROM users WHERE uid = ?", { uid }).toString();
}

QString SandboxAccounts::avatar(qint64 uid) const
{
    // The base is joined directly to the path, so it must end with a slash. For example, uid 1001
    // gives 1001 % 12 + 1 = 6, that is ".../avatar/6.jpg".
    return QStringLiteral("%1ruda_data/common/avatar/%2.jpg").arg(m_mediaBase).arg(uid % 12 + 1);
}

QString SandboxAccounts::sign(const QMap<QString, QString>& fields)
{
    // Keys in ascending order, each followed by its value, behind the shared key text.
    QString text = QStringLiteral("Tk4wQbNs#7h%vdR2");
    // QMap iterates in ascending key order. For example, {b: "2", a: "1", sign: "x"} appends
    // "a1b2" after the key text, and the sign field itself is skipped.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (it.key() == QLatin1String("sign"))
            continue;
        text += it.key() + it.value();
    }
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

bool SandboxAccounts::signMatches(const QMap<QString, QString>& fields)
{
    const QString given = fields.value(QStringLiteral("sign"));
    // A missing or empty sign never matches, and the hex comparison ignores case.
    return !given.isEmpty() && given.compare(sign(fields), Qt::CaseInsensitive) == 0;
}

bool SandboxAccounts::checkPassword(qint64 uid, const QString& password) const
{
    const auto rows = m_store.query("SELECT salt, hash FROM users WHERE uid = ?", { uid });
    // An unknown uid fails the check rather than hashing against nothing.
    if (rows.isEmpty())
        return false;
    return hashPassword(rows.first().at(0).toString(), password) == rows.first().at(1).toString();
}

void SandboxAccounts::setPassword(qint64 uid, const QString& password)
{
    const QString salt = randomHex(16);
    // A new salt is drawn on each change, so the old hash cannot be reused.
    m_store.exec("UPDATE users SET salt = ?, hash = ? WHERE uid = ?", { salt, hashPassword(salt, password), uid });
}

bool SandboxAccounts::consumeSmsCode(const QString& mobile, const QString& code)
{
    const auto rows = m_store.query("SELECT code, expires FROM sms_codes WHERE mobile = ?", { mobile });
    // A failed attempt leaves the stored code in place, so the user can retry until it expires.
    if (rows.isEmpty() || code.trimmed().isEmpty())
        return false;
    if (rows.first().at(0).toString() != code.trimmed() || rows.first().at(1).toLongLong() < now())
        return false;
    // Deleting on success makes each code single-use.
    m_store.exec("DELETE FROM sms_codes WHERE mobile = ?", { mobile });
    return true;
}

QString SandboxAccounts::newToken(qint64 uid)
{
    const QString token = randomHex(16);
    m_store.exec("INSERT INTO tokens (token, uid, created) VALUES (?, ?, ?)", { token, uid, now() });
    return token;
}

SandboxReply SandboxAccounts::sendSms(const SandboxCall& call)
{
    const QString mobile = call.field("mobile").trimmed();
    if (!isMobile(mobile))
        return SandboxReply::fail(400, QStringLiteral("手机号码格式不正确"));
    const QString code = QString::fromLatin1(kDemoSmsCode);
    // REPLACE overwrites any earlier code for the number and restarts its ten-minute window.
    m_store.exec(
        "INSERT OR REPLACE INTO sms_codes (mobile, code, expires) VALUES (?, ?, ?)", { mobile, code, now() + 600 });
    SandboxLog::line(QStringLiteral("sms: %1 验证码 %2").arg(mobile, code));
    return SandboxReply::ok(QJsonObject(), QStringLiteral("验证码已发送"));
}

SandboxReply SandboxAccounts::registerUser(const SandboxCall& call)
{
    const QString mobile = call.field("username").trimmed();
    const QString password = call.field("password");
    if (!isMobile(mobile))
        return SandboxReply::fail(400, QStringLiteral("手机号码格式不正确"));
    if (!isAcceptablePassword(password))
        return SandboxReply::fail(400, QStringLiteral("密码长度应为 6-20 位"));
    // The checks that need no code come first, and the SMS code is consumed last. A request
    // rejected for format, length or a duplicate number therefore does not use up the code.
    if (m_store.scalar("SELECT uid FROM users WHERE mobile = ?", { mobile }).isValid())
        return SandboxReply::fail(409, QStringLiteral("该手机号已注册"));
    if (!consumeSmsCode(mobile, call.field("verify_code")))
        return SandboxReply::fail(400, QStringLiteral("验证码错误或已过期"));
    // New accounts take role 1 and a nickname ending in the last four digits of the mobile. A
    // non-positive result from addUser is answered with 500.
    const qint64 uid = addUser(mobile, password, QStringLiteral("用户%1").arg(mobile.right(4)), 1, 0);
    if (uid <= 0)
        return SandboxReply::fail(500, QStringLiteral("注册失败，请稍后再试"));
    QJsonObject data;
    data.insert(QStringLiteral("uid"), QString::number(uid));
    data.insert(QStringLiteral("username"), mobile);
    data.insert(QStringLiteral("login_token"), newToken(uid));
    return SandboxReply::ok(data, QStringLiteral("注册成功"));
}

SandboxReply SandboxAccounts::login(const SandboxCall& call)
{
    const QString mobile = call.field("username").trimmed();
    if (mobile.isEmpty() || call.field("password").isEmpty())
        return SandboxReply::fail(400, QStringLiteral("请输入手机号和密码"));
    const auto rows = m_store.query("SELECT uid, nickname, offschool_cache FROM users WHERE mobile = ?", { mobile });
    if (rows.isEmpty())
        return SandboxReply::fail(404, QStringLiteral("该手机号未注册"));
    const qint64 uid = rows.first().at(0).toLongLong();
    if (!checkPassword(uid, call.field("password")))
        return SandboxReply::fail(1001, QStringLiteral("账号或密码错误"));
    QJsonObject data;
    // Every login adds a new token, and tokens from earlier logins stay valid.
    data.insert(QStringLiteral("login_token"), newToken(uid));
    data.insert(QStringLiteral("uid"), QString::number(uid));
    data.insert(QStringLiteral("avatar"), avatar(uid));
    data.insert(QStringLiteral("nickname"), rows.first().at(1).toString());
    data.insert(QStringLiteral("offschool_cache"), rows.first().at(2).toInt());
    return SandboxReply::ok(data, QStringLiteral("登录成功"));
}

SandboxReply SandboxAccounts::forgetPassword(const SandboxCall& call)
{
    const QString mobile = call.field("username").trimmed();
    const QString password = call.field("password");
    if (!isMobile(mobile))
        return SandboxReply::fail(400, QStringLiteral("手机号码格式不正确"));
    // An unregistered number is reported before the password length is checked.
    const qint64 uid = m_store.scalar("SELECT uid FROM users WHERE mobile = ?", { mobile }).toLongLong();
    if (uid <= 0)
        return SandboxReply::fail(404, QStringLiteral("该手机号未注册"));
    if (!isAcceptablePassword(password))
        return SandboxReply::fail(400, QStringLiteral("密码长度应为 6-20 位"));
    if (!consumeSmsCode(mobile, call.field("verify_code")))
        return SandboxReply::fail(400, QStringLiteral("验证码错误或已过期"));
    // The password change and the token removal run in one transaction, so neither is applied
    // without the other.
    m_store.transaction([&] {
        setPassword(uid, password);
        // A password reset signs out every device of the account.
        m_store.exec("DELETE FROM tokens WHERE uid = ?", { uid });
    });
    return SandboxReply::ok(QJsonObject(), QStringLiteral("密码已重置，请重新登录"));
}

SandboxReply SandboxAccounts::resetPassword(const SandboxCall& call)
{
    const QString newPassword = call.field("newpassword");
    // call.uid identifies the account here, so the old password must match before anything
    // changes. Existing tokens are left in place.
    if (!checkPassword(call.uid, call.field("password")))
        return SandboxReply::fail(1001, QStringLiteral("原密码错误"));
    if (!isAcceptablePassword(newPassword))
        return SandboxReply::fail(400, QStringLiteral("新密码长度应为 6-20 位"));
    setPassword(call.uid, newPassword);
    return SandboxReply::ok(QJsonObject(), QStringLiteral("密码修改成功"));
}
