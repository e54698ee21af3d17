/*
 * Answers, for each lesson, whether it opens without the network and whether its videos are fully
 * cached. textbookLesson asks the materials API for the lesson's stored reply. videoUrlsIn walks
 * that reply for video URLs, and allVideosCached checks the header of each URL's cache file. A
 * revision counter, bumped on offline changes or on request, tells QML to ask again.
 */
#include "windows/OfflineLessons.h"

#include "app/AppGlobal.h"
#include "app/OfflineState.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheFormat.h"
#include "webapi/base/ContentFallback.h"
#include "webapi/materials/WebApiMaterials.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {
void collectVideos(const QJsonValue& value, QStringList* urls)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.startsWith(QLatin1String("http"), Qt::CaseInsensitive)
            && QUrl(text).path().endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive) && !urls->contains(text))
            urls->append(text);
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray())
            collectVideos(v, urls);
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            collectVideos(it.value(), urls);
    }
}
} // namespace

// Created on the first call and never deleted. It has no parent and lives until the program ends.
OfflineLessons* OfflineLessons::instance()
{
    static OfflineLessons* lessons = new OfflineLessons();
    return lessons;
}

OfflineLessons::OfflineLessons(QObject* parent)
    : QObject(parent)
    , m_pMaterials(new WebApiMaterials(this, this))
{
    // Any change of offline state bumps the revision, so screens re-query.
    connect(OfflineState::instance(), &OfflineState::offlineChanged, this, &OfflineLessons::refresh);
}

void OfflineLessons::refresh()
{
    ++m_nRevision;
    emit revisionChanged();
}

QStringList OfflineLessons::videoUrlsIn(const QByteArray& reply)
{
    QStringList urls;
    // A reply that is not valid JSON, or has no "data" key, yields an empty list.
    collectVideos(QJsonDocument::fromJson(reply).object().value(QLatin1String("data")), &urls);
    return urls;
}

bool OfflineLessons::allVideosCached(const QByteArray& reply)
{
    const QStringList urls = videoUrlsIn(reply);
    // A lesson with no videos does not count as cached.
    if (urls.isEmpty())
        return false;
    const QString root = AppGlobal::instance()->getVideoCachePath();
    for (const QString& url : urls) {
        const QString file = QYTVideoPlayer::cacheFileFor(QUrl(url), root);
        QFile f(file);
        // The check fails if the URL maps to no cache path, if the file cannot be opened, or if
        // its first HeaderSize bytes do not mark a complete file.
        if (file.isEmpty() || !f.open(QIODevice::ReadOnly)
            || !QYTVideoPlayer::isCompleteCacheFile(file, f.read(VideoCacheFormat::HeaderSize)))
            return false;
    }
    return true;
}

QVariantMap OfflineLessons::textbookLesson(int cs, const QString& number)
{
    // The lambda issues the catalogue's own request with an empty callback. An empty result is
    // read as "nothing saved".
    const QByteArray saved = ContentFallback::savedReplyOf([&] {
        // Any cs other than 1 or 2 falls through to the high catalogue.
        if (cs == 1)
            m_pMaterials->getYingbiFanziList(number, {});
        else if (cs == 2)
            m_pMaterials->getYingbiMiddleCateInfo(number, {});
        else
            m_pMaterials->getYingbiHighCateInfo(number, {});
    });
    const bool offline = OfflineState::instance()->isOffline();
    QString reason;
    // A reason is given only when offline and nothing is saved. Online, or with a saved reply, it
    // stays empty.
    if (offline && saved.isEmpty())
        reason = QStringLiteral("需联网：未在本机打开过");
    return { { QStringLiteral("saved"), !saved.isEmpty() }, { QStringLiteral("cached"), allVideosCached(saved) },
        { QStringLiteral("reason"), reason } };
}
