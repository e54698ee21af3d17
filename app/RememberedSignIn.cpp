/*
 * Keeps the last sign-in as one compact JSON string under kConfigKey in the settings store. Every
 * read goes through kept(), so available() and restore() apply the same validity and age checks.
 */
#include "app/RememberedSignIn.h"

#include "app/MainDBContext.h"
#include "app/UserInfo.h"

#include <QJsonDocument>
#include <QJsonObject>

const char* const RememberedSignIn::kConfigKey = "OfflineSignIn";

namespace {
// Returns the record only if it parses to a non-empty object with a uid, and its stamp lies
// between kMaxAgeDays before now and one minute after it; a stamp 31 days old, or 2 minutes ahead,
// yields an empty object.
QJsonObject kept(MainDBContext* config, const QDateTime& now)
{
    if (!config)
        return QJsonObject();
    const QJsonObject o
        = QJsonDocument::fromJson(config->getValue(QString::fromLatin1(RememberedSignIn::kConfigKey)).toString().toUtf8())
              .object();
    // The stamp is stored as milliseconds since the epoch in a JSON double; a missing "at" reads
    // as 0, the epoch, which then fails the age test.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(o.value(QLatin1String("at")).toDouble()));
    if (o.isEmpty() || o.value(QLatin1String("uid")).toString().isEmpty() || at > now.addSecs(60)
        || at.addDays(RememberedSignIn::kMaxAgeDays) < now)
        return QJsonObject();
    return o;
}
} // namespace

bool RememberedSignIn::remember(MainDBContext* config, const UserInfo& user, const QDateTime& at)
{
    if (!config || user.userId().isEmpty())
        return false;
    // The password and the remember flag are left out of the record; only identity, token, profile
    // fields, the cache flag and the stamp are kept.
    const QJsonObject o { { "uid", user.userId() }, { "token", user.token() }, { "login", user.loginName() },
        { "type", user.userType() }, { "nickname", user.userNickname() }, { "avatar", user.userAvatar() },
        { "cache", user.videoCache() }, { "at", double(at.toMSecsSinceEpoch()) } };
    return config->setValue(
        QString::fromLatin1(kConfigKey), QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

bool RememberedSignIn::available(MainDBContext* config, const QDateTime& now)
{
    return !kept(config, now).isEmpty();
}

bool RememberedSignIn::restore(MainDBContext* config, UserInfo* user, const QDateTime& now)
{
    const QJsonObject o = kept(config, now);
    // The user pointer is checked only after the record is found, and any failure returns before a
    // setter runs, so user stays untouched.
    if (o.isEmpty() || !user)
        return false;
    user->setUserId(o.value(QLatin1String("uid")).toString());
    user->setToken(o.value(QLatin1String("token")).toString());
    user->setLoginName(o.value(QLatin1String("login")).toString());
    user->setUserType(o.value(QLatin1String("type")).toString());
    user->setUserNickname(o.value(QLatin1String("nickname")).toString());
    user->setUserAvatar(o.value(QLatin1String("avatar")).toString());
    user->setVideoCache(o.value(QLatin1String("cache")).toInt());
    return true;
}

void RememberedSignIn::forget(MainDBContext* config)
{
    if (config)
        config->removeValue(QString::fromLatin1(kConfigKey));
}
