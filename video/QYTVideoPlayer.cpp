#include "video/QYTVideoPlayer.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/LNQuickWindow.h"
#include "LNTools/LNTool.h"
#include "LNTools/platform/LNPlatform.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNNetworkError.h"
#include "app/AppGlobal.h"
#include "app/OfflineState.h"
#include "video/LnfsServer.h"
#include "video/MediaUrls.h"
#include "video/VideoCacheDownload.h"
#include "video/VideoCacheFormat.h"
#include "video/VideoCacheReader.h"
#include "video/VideoCacheWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>

const QString QYTVideoPlayer::FullScreenTag = QStringLiteral("QYTVideoPlayer_FSWND");

namespace {

// The header request of a lookup gives up after this long without a byte.
const int kHeadTimeoutMs = 15000;

// "lnpb://host/path" -> "http://host/path"; anything else gives an empty URL.
QUrl requestUrlOf(const QString& url)
{
    const QString online = MediaUrls::online(url);
    return online.isEmpty() ? QUrl() : QUrl(online);
}

} // namespace

QYTVideoPlayer::QYTVideoPlayer(QObject* parent)
    : QObject(parent)
{ }

QYTVideoPlayer::~QYTVideoPlayer()
{
    AppGlobal::instance()->log(
        QStringLiteral("====================== QYTVideoPlayer::~QYTVideoPlayer() start ============================="));
    VideoCacheDownload* running = m_pNR;
    cancelCacheDownload();
    // Downloads still at their header request end quietly, as their request
    // would go with the manager.
    const QList<VideoCacheDownload*> downloads = m_downloads;
    for (VideoCacheDownload* download : downloads) {
        download->disconnect(this);
        if (download != running)
            download->stop();
    }
    for (VideoCacheDownload* download : downloads) {
        download->wait();
        if (download == running)
            downloadFinished(download);
        else
            delete download;
    }
    m_downloads.clear();
    // Lookups still out must not call back into a half-destroyed object.
    for (QNetworkReply* reply : m_nam.findChildren<QNetworkReply*>())
        reply->disconnect(this);
    closeFullScreen();
    AppGlobal::instance()->log(
        QStringLiteral("====================== QYTVideoPlayer::~QYTVideoPlayer() end ============================="));
}

void QYTVideoPlayer::setVideoType(int type)
{
    if (m_videoType == type)
        return;
    m_videoType = type;
    emit videoTypeChanged();
}

void QYTVideoPlayer::storeVideoType(int type)
{
    m_videoType = type;
    emit videoTypeChanged();
}

QString QYTVideoPlayer::cacheRoot()
{
    return AppGlobal::instance()->getVideoCachePath();
}

QString QYTVideoPlayer::cacheFileFor(const QUrl& requestUrl, const QString& root)
{
    if (!requestUrl.isValid() || root.isEmpty())
        return QString();
    // The decoded path decides the file: "%2e%2e", "%2f" and "\" must not lead
    // out of the cache, so every segment is checked after decoding.
    QString path = requestUrl.path(QUrl::FullyDecoded);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.contains(QChar(0)))
        return QString();
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty() || path.endsWith(QLatin1Char('/')))
        return QString();
    for (const QString& s : segments) {
        if (s == QLatin1String("..") || s == QLatin1String("."))
            return QString();
#ifdef Q_OS_WIN
        if (s.contains(QLatin1Char(':')) || s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(' ')))
            return QString();
#endif
    }
    QString file = root + QLatin1Char('/') + segments.join(QLatin1Char('/'));
    file.replace(QLatin1String("//"), QLatin1String("/"));
    return LnfsServer::isInside(file, root) ? file : QString();
}

// ---- full screen -------------------------------------------------------------

LNQuickWindow* QYTVideoPlayer::openFullScreenWindow(
    QQuickItem* player, const QString& tag, QObject* context, std::function<void()> onClosed)
{
    auto* wnd = new LNQuickWindow(true, nullptr);
    wnd->setFlags((wnd->flags() | Qt::FramelessWindowHint) & ~(Qt::WindowSystemMenuHint | Qt::WindowTitleHint));
    // Exactly caption + system menu, and no task-bar button.
    const std::uintptr_t handle = std::uintptr_t(wnd->winId());
    LNPlatform::setWindowStyle(handle, false, LNPlatform::WS_CAPTION_BITS | LNPlatform::WS_SYSMENU_BIT);
    LNPlatform::setWindowStyle(handle, true, LNPlatform::windowStyle(handle, true) | LNPlatform::WS_EX_TOOLWINDOW_BIT);
    wnd->setModality(Qt::ApplicationModal);

    QPointer<QQuickItem> item(player);
    QPointer<QQuickItem> oldParent(player ? player->parentItem() : nullptr);
    wnd->contentItem()->setObjectName(tag);
    if (player)
        player->setParentItem(wnd->contentItem());
    QObject::connect(wnd, &LNQuickWindow::windowDestroy, context, [item, oldParent, onClosed] {
        if (item)
            item->setParentItem(oldParent);
        onClosed();
    });
    wnd->showFullScreen();
    return wnd;
}

bool QYTVideoPlayer::fullScreen(QQuickItem* player)
{
    if (m_pFullWnd)
        return true;
    m_pFullWnd = openFullScreenWindow(player, FullScreenTag, this, [this] { m_pFullWnd = nullptr; });
    return true;
}

void QYTVideoPlayer::closeFullScreen()
{
    if (m_pFullWnd)
        m_pFullWnd->close();
}

// ---- cache -------------------------------------------------------------------

int QYTVideoPlayer::cacheVideo(const QString& url)
{
    if (MediaUrls::isCacheFile(url))
        return 1;
    LNQuickWindow* wnd = LNQuickWindow::createWindow(
        QUrl(QStringLiteral("qrc:/Windows/WndVideoCacheSetting.qml")), m_pVideoWndBase, true);
    if (!wnd) {
        // The caller has not set up its download panel yet: answer on the next pass.
        QMetaObject::invokeMethod(
            this, [this] { emit stateNotify(NT_CacheVideoFinish, 2, QStringLiteral("无法打开视频缓存设置窗口！")); },
            Qt::QueuedConnection);
        return 0;
    }
    connect(wnd, &LNQuickWindow::windowDestroy, this, [this, wnd, url] {
        if (wnd->property("dlgResult").toInt() == AppGlobal::DLG_OK) {
            emit stateNotify(NT_CacheVideoStart, 0);
            cacheVideoProc(url);
        } else {
            emit stateNotify(NT_CacheVideoFinish, -1002, QStringLiteral("已取消！"));
        }
    });
    return 0;
}

QString QYTVideoPlayer::cacheAnswerFor(const QString& url)
{
    const QString file = cacheFileFor(requestUrlOf(url), cacheRoot());
    return file.isEmpty() ? QString() : MediaUrls::cacheFile(file);
}

QString QYTVideoPlayer::getCacheVideoPath(const QString& url)
{
    UserInfo* user = AppGlobal::instance()->userInfo();
    if (!user || user->videoCache() == 0) {
        storeVideoType(1);
        return url;
    }
    if (MediaUrls::isCacheFile(url)) { // already the cache file
        storeVideoType(2);
        return url;
    }
    const QUrl requestUrl = requestUrlOf(url);
    const QString file = cacheFileFor(requestUrl, cacheRoot());
    // What a killed or interrupted download left is never played: kept to be
    // resumed when its record is usable, else removed.
    if (!file.isEmpty())
        VideoCacheWriter::keepOrRemoveLeftovers(file);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        storeVideoType(1);
        AppGlobal::instance()->log(url);
        return url;
    }
    const QByteArray head = f.read(VideoCacheFormat::HeaderSize);
    const QString storedMd5 = VideoCacheFormat::md5FromBytes(head.left(64));
    f.close();
    if (storedMd5.isEmpty()) {
        f.remove();
        storeVideoType(1);
        return url;
    }
    const QString cached = MediaUrls::cacheFile(file);
    // Known to be offline: no header request to wait for, the download was made for this.
    if (OfflineState::instance()->isOffline() && isCompleteCacheFile(file, head)) {
        qCInfo(lcVideo) << "offline: playing the cached file";
        storeVideoType(2);
        return cached;
    }

    QNetworkRequest headRequest(requestUrl);
    // A host that hangs must not hold the lesson for ever.
    headRequest.setTransferTimeout(kHeadTimeoutMs);
    QNetworkReply* reply = m_nam.head(headRequest);
    // Bound to its own reply: lookups and downloads may overlap.
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, file, head, storedMd5, cached] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            // Only the destructor aborts a lookup, and it disconnects first: a cancel here is the stall limit.
            if (reply->error() == QNetworkReply::OperationCanceledError)
                reply->setProperty(LNHttpRequest::kEndReasonProperty, int(LNHttpRequest::EndTimedOut));
            // No answer from the host at all: a complete cached copy plays instead of a stream that cannot.
            if (LNNetworkError::isTransportFailure(reply) && isCompleteCacheFile(file, head)) {
                qCInfo(lcVideo) << "video host unreachable: playing the cached file";
                storeVideoType(2);
                emit stateNotify(NT_CacheReady, 0, cached);
                return;
            }
            storeVideoType(1);
            emit stateNotify(NT_CacheReady, int(reply->error()), url);
            return;
        }
        const QByteArray serverMd5 = reply->rawHeader("Content-Md5");
        if (reply->hasRawHeader("Content-Md5")
            && VideoCacheFormat::storedMd5For(QString::fromLatin1(serverMd5)) != storedMd5) {
            QFile::remove(file);
            storeVideoType(1);
            emit stateNotify(NT_CacheReady, 1, url);
            return;
        }
        storeVideoType(2);
        emit stateNotify(NT_CacheReady, 0, cached);
    });
    return QString();
}

bool QYTVideoPlayer::isCompleteCacheFile(const QString& file, const QByteArray& head)
{
    cacheEnc header;
    if (!VideoCacheFormat::parseHeader(head, &header) || header.md5.isEmpty() || header.filesize == 0)
        return false;
    if (header.offset != VideoCacheFormat::DataOffset)
        return false;
    // A download still running or cut short never counts.
    if (QFileInfo::exists(VideoCacheWriter::partPathFor(file)))
        return false;
    return QFileInfo(file).size() == qint64(VideoCacheFormat::DataOffset + header.filesize);
}

void QYTVideoPlayer::cancelCacheDownload()
{
    if (!m_pNR)
        return;
    AppGlobal::instance()->log(QStringLiteral(
        "====================== QYTVideoPlayer::cancelCacheDownload m_pNR->abort() ============================="));
    m_pNR->cancel();
}

void QYTVideoPlayer::removeCache(const QUrl& source)
{
    const QString path = LnfsServer::localPathOf(source);
    // Only ever a file of the cache: the URL comes from QML.
    if (!path.isEmpty() && LnfsServer::isInside(path, cacheRoot()))
        QFile::remove(path);
    else
        qCWarning(lcVideo) << "removeCache: not a cache file" << source;
    setVideoType(1);
}

void QYTVideoPlayer::cacheVideoProc(const QString& url)
{
    if (m_pNR) // one download at a time
        cancelCacheDownload();

    const QUrl requestUrl = requestUrlOf(url);
    const QString savepath = cacheFileFor(requestUrl, cacheRoot());
    auto writer = std::make_unique<VideoCacheWriter>(savepath);
    if (!writer->initCipher()) {
        emit stateNotify(NT_CacheVideoFinish, 3, QStringLiteral("初始化下载引擎失败！"));
        return;
    }
    if (requestUrl.isEmpty()) {
        emit stateNotify(NT_CacheVideoFinish, int(QNetworkReply::ProtocolUnknownError), VideoCacheDownload::msgNoFileInfo());
        return;
    }
    if (savepath.isEmpty()) {
        qCWarning(lcVideo) << "refusing to cache outside the cache folder:" << url;
        emit stateNotify(NT_CacheVideoFinish, 2, VideoCacheDownload::msgCannotWrite());
        return;
    }
    const QString folder = QFileInfo(savepath).path();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        emit stateNotify(NT_CacheVideoFinish, 2, VideoCacheDownload::msgCannotWrite());
        return;
    }

    // Receiving, enciphering and writing run on the download's own thread;
    // this thread only hears the size, the progress and the outcome.
    auto* download = new VideoCacheDownload(requestUrl, savepath, std::move(writer));
    m_downloads.append(download);
    connect(download, &VideoCacheDownload::started, this, [this, download](qint64 size) {
        m_pNR = download;
        m_downloadSize = int(qMin<qint64>(size, INT_MAX));
        m_downloadedSize = 0;
        emit downloadSizeChanged();
    });
    connect(download, &VideoCacheDownload::progress, this, [this, download](qint64 received) {
        if (m_pNR != download)
            return;
        m_downloadedSize = int(qMin<qint64>(received, INT_MAX));
        emit downloadSizeChanged();
    });
    connect(download, &VideoCacheDownload::finished, this, [this, download] { downloadFinished(download); });
    download->start();
}

void QYTVideoPlayer::downloadFinished(VideoCacheDownload* download)
{
    const QString savepath = download->savePath();
    download->wait();
    m_downloads.removeOne(download);
    if (m_pNR == download) {
        m_pNR = nullptr;
        m_downloadSize = m_downloadedSize = 0;
        emit downloadSizeChanged();
    }
    const int code = download->resultCode();
    const QString text = download->resultText();
    delete download;
    if (code == 0) {
        storeVideoType(2);
        emit stateNotify(NT_CacheVideoFinish, 0, QString(savepath).replace(QLatin1Char('\\'), QLatin1Char('/')));
        return;
    }
    emit stateNotify(NT_CacheVideoFinish, code, text);
}
