/*
 * Builds media URLs by joining plain strings onto the current network host, with no encoding of
 * the pieces. The three prefixes below mark the online, cache-player and cache-file forms;
 * playable, online and cacheFile convert between them. host() is read on every call, so a host
 * change applies to the next URL built.
 */
#include "video/MediaUrls.h"

#include "video/QYTVideoPlayer.h"

#include "app/AppGlobal.h"

namespace {
const QString kHttp = QStringLiteral("http://");
const QString kLnpb = QStringLiteral("lnpb://");
const QString kLnfs = QStringLiteral("lnfs://");
const char* const kCommon = "ruda_data/common/";
} // namespace

MediaUrls::MediaUrls(QObject* parent)
    : QObject(parent)
{ }

QString MediaUrls::host()
{
    return AppGlobal::instance()->getCurrentNetworkHostHost();
}

QString MediaUrls::onHost(const QString& path)
{
    return kHttp + host() + QLatin1Char('/') + path;
}

QString MediaUrls::common(const QString& path)
{
    return onHost(QLatin1String(kCommon) + path);
}

QString MediaUrls::strokeVideo(const QString& path, int type, const QString& name)
{
    if (name == QLatin1String("spjj")) {
        // Type 102 gives "fanzi", 103 "ssc", any other "bh"; e.g. path "a/" with type 103 gives
        // common("a/ssc.mp4").
        const char* kind = type == 102 ? "fanzi" : type == 103 ? "ssc" : "bh";
        return common(path + QLatin1String(kind) + QStringLiteral(".mp4"));
    }
    const QString key = AppGlobal::videoTypeKeyText(type);
    if (key.isEmpty())
        return QString();
    return common(path + key + name + QStringLiteral(".mp4"));
}

QString MediaUrls::backgroundMusic(int tune)
{
    return common(QStringLiteral("music/%1.mp3").arg(tune));
}

QString MediaUrls::familyVideo(int kind, const QString& id)
{
    static const char* const kForms[] = { "sz/fenbi/f_%1.mp4", "sz/qianbi/g_%1.mp4", "sz/swjz/s_%1.mp4" };
    if (kind < 0 || kind > 2)
        return QString();
    return onHost(QString::fromLatin1(kForms[kind]).arg(id));
}

QString MediaUrls::familyStrokeOrder(const QString& id)
{
    return onHost(QStringLiteral("sz/flash/d_%1.swf").arg(id));
}

QString MediaUrls::playable(const QString& url, int playerType)
{
    if (playerType == 1 && url.startsWith(kHttp, Qt::CaseInsensitive))
        return kLnpb + url.mid(kHttp.size());
    return url;
}

QString MediaUrls::online(const QString& url)
{
    if (!url.startsWith(kLnpb))
        return QString();
    return kHttp + url.mid(kLnpb.size());
}

QString MediaUrls::cacheFile(const QString& localPath)
{
    return kLnfs + QString(localPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString MediaUrls::cacheAnswer(const QString& source)
{
    return QYTVideoPlayer::cacheAnswerFor(source);
}

bool MediaUrls::isCacheFile(const QString& url)
{
    return url.startsWith(kLnfs);
}

QString MediaUrls::thumbnail(const QString& url)
{
    return url + QStringLiteral("?vframe/jpg/offset/8");
}
