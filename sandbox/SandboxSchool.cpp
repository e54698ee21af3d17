/*
 * Answers the client-level API calls with fixed or lightly computed JSON, and records feedback and
 * log reports in the shared store. The update offer depends on a mode that another thread may
 * change at run time, so it is read under a mutex and copied before the version record is built.
 * checkVersion and schoolVersion both derive from that one record. The video-host port taken at
 * construction goes into the package URL and into the host list.
 */
#include "sandbox/SandboxSchool.h"

#include "sandbox/SandboxStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

SandboxSchool::SandboxSchool(SandboxStore& store, int mediaPort, QString updateMode)
    : m_store(store)
    , m_mediaPort(mediaPort)
    , m_updateMode(std::move(updateMode))
{ }

// IF NOT EXISTS lets a run reuse an existing data folder without losing earlier rows.
void SandboxSchool::createSchema()
{
    m_store.exec("CREATE TABLE IF NOT EXISTS feeds (id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, platform TEXT,"
                 " content TEXT NOT NULL, created INTEGER NOT NULL)");
    m_store.exec("CREATE TABLE IF NOT EXISTS log_reports (id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, platform TEXT,"
                 " content TEXT NOT NULL, created INTEGER NOT NULL)");
}

bool SandboxSchool::setUpdateMode(const QString& mode)
{
    if (mode != QLatin1String("none") && mode != QLatin1String("optional") && mode != QLatin1String("forced"))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_updateMode = mode;
    return true;
}

QString SandboxSchool::packagePath()
{
    return QStringLiteral("/ruda_data/common/update/qyclient_2.0.8.zip"); // served by the video host
}

QJsonObject SandboxSchool::versionRecord() const
{
    QString mode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copies the mode under the lock, so the rest of the record is built without holding it
        // and from one consistent value.
        mode = m_updateMode;
    }
    const bool offer = mode != QLatin1String("none");
    QJsonObject o;
    o.insert(QStringLiteral("id"), offer ? 12 : 11);
    o.insert(QStringLiteral("name"), QStringLiteral("青砚堂校外版"));
    o.insert(QStringLiteral("type"), 2);
    o.insert(QStringLiteral("content"),
        offer
            ? QStringLiteral("1. 新增楷书快写课程的练习视频；\n2. 视频缓存下载更稳定；\n3. 修复班级管理中的若干问题。")
            : QStringLiteral("当前已是最新版本。"));
    o.insert(QStringLiteral("url"),
        offer ? QStringLiteral("http://127.0.0.1:%1%2").arg(m_mediaPort).arg(packagePath()) : QString());
    o.insert(QStringLiteral("version"), offer ? QStringLiteral("2.0.8") : QStringLiteral("2.0.7"));
    o.insert(QStringLiteral("version_code"), offer ? 208 : 207);
    o.insert(QStringLiteral("is_force"), mode == QLatin1String("forced") ? 1 : 0);
    o.insert(QStringLiteral("created_time"), QStringLiteral("2026-11-20 10:00:00"));
    return o;
}

SandboxReply SandboxSchool::checkVersion(const SandboxCall&)
{
    return SandboxReply::ok(versionRecord());
}

SandboxReply SandboxSchool::schoolVersion(const SandboxCall&)
{
    QJsonObject o = versionRecord();
    // Same record as checkVersion, minus created_time.
    o.remove(QStringLiteral("created_time"));
    return SandboxReply::ok(o);
}

SandboxReply SandboxSchool::networkList(const SandboxCall&)
{
    QJsonArray list;
    QJsonObject a;
    a.insert(QStringLiteral("name"), QStringLiteral("本地视频源（127.0.0.1）"));
    // Both entries point at the same local port and differ only in the host name the client uses
    // to reach it.
    a.insert(QStringLiteral("url"), QStringLiteral("127.0.0.1:%1").arg(m_mediaPort));
    list.append(a);
    QJsonObject b;
    b.insert(QStringLiteral("name"), QStringLiteral("本地视频源（localhost）"));
    b.insert(QStringLiteral("url"), QStringLiteral("localhost:%1").arg(m_mediaPort));
    list.append(b);
    return SandboxReply::ok(list);
}

SandboxReply SandboxSchool::checkQianbi(const SandboxCall&)
{
    QJsonObject o;
    o.insert(QStringLiteral("is_show"), 1);
    return SandboxReply::ok(o);
}

SandboxReply SandboxSchool::feed(const SandboxCall& call)
{
    const QString content = call.field("content").trimmed();
    if (content.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("反馈内容不能为空"));
    // The limit counts QString units after trimming, so leading and trailing spaces do not count
    // toward it.
    if (content.size() > 2000)
        return SandboxReply::fail(400, QStringLiteral("反馈内容不能超过 2000 字"));
    m_store.exec("INSERT INTO feeds (uid, platform, content, created) VALUES (?, ?, ?, ?)",
        { call.uid, call.field("platform"), content, QDateTime::currentSecsSinceEpoch() });
    return SandboxReply::ok(QJsonObject(), QStringLiteral("感谢您的反馈！"));
}

SandboxReply SandboxSchool::reportLog(const SandboxCall& call)
{
    // Unlike feed, the content is not trimmed, so content made only of whitespace is accepted and
    // stored.
    const QString content = call.field("content");
    if (content.isEmpty())
        return SandboxReply::fail(400, QStringLiteral("日志内容为空"));
    m_store.exec("INSERT INTO log_reports (uid, platform, content, created) VALUES (?, ?, ?, ?)",
        { call.uid, call.field("platform"), content, QDateTime::currentSecsSinceEpoch() });
    return SandboxReply::ok(QJsonObject());
}
