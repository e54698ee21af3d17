#include "video/QYTVideoPlayer.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/LNQuickWindow.h"
#include "LNTools/LNTool.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"
#include "video/LnfsServer.h"
#include "video/VideoCacheFormat.h"
#include "video/VideoCacheReader.h"
#include "video/VideoCacheWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>
#include <QSharedPointer>

const QString QYTVideoPlayer::FullScreenTag = QStringLiteral("QYTVideoPlayer_FSWND");

namespace {

const QString kLnpb = QStringLiteral("lnpb://");
const QString kLnfs = QStringLiteral("lnfs://");

QString msgCannotWrite()
{
    return QStringLiteral("无法打开文件进行写入，请确定您有写文件系统仅限！");
}
QString msgNoFileInfo()
{
    return QStringLiteral("无法从服务器获得文件信息，请确定您的网络畅通！");
}

// "lnpb://host/path" -> "http://host/path"; anything else gives an empty URL.
QUrl requestUrlOf(const QString& url)
{
    if (!url.startsWith(kLnpb))
        return QUrl();
    return QUrl(QStringLiteral("http://") + url.mid(kLnpb.size()));
}

} // namespace

// One download: the request, its data reply and the file being written.
// Shared by the header, progress and finish handlers.
struct cacheParam
{
    explicit cacheParam(const QString& path)
        : writer(path)
    { }
    QUrl url;
    QPointer<QNetworkReply> rep;
    QString savepath;
    VideoCacheWriter writer; // the file, the cipher context, the header and the pending bytes
};

QYTVideoPlayer::QYTVideoPlayer(QObject* parent)
    : QObject(parent)
{ }

QYTVideoPlayer::~QYTVideoPlayer()
{
    AppGlobal::instance()->log(
        QStringLiteral("====================== QYTVideoPlayer::~QYTVideoPlayer() start ============================="));
    cancelCacheDownload();
    // Lookups and header requests still out must not call back into a half-destroyed object.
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
    if (url.startsWith(kLnfs))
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

QString QYTVideoPlayer::getCacheVideoPath(const QString& url)
{
    UserInfo* user = AppGlobal::instance()->userInfo();
    if (!user || user->videoCache() == 0) {
        storeVideoType(1);
        return url;
    }
    if (url.startsWith(kLnfs)) { // already the cache file
        storeVideoType(2);
        return url;
    }
    const QUrl requestUrl = requestUrlOf(url);
    const QString file = cacheFileFor(requestUrl, cacheRoot());
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        storeVideoType(1);
        AppGlobal::instance()->log(url);
        return url;
    }
    const QString storedMd5 = VideoCacheFormat::md5FromBytes(f.read(64));
    f.close();
    if (storedMd5.isEmpty()) {
        f.remove();
        storeVideoType(1);
        return url;
    }

    QNetworkReply* reply = m_nam.head(QNetworkRequest(requestUrl));
    // Bound to its own reply: lookups and downloads may overlap.
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, file, storedMd5] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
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
        emit stateNotify(NT_CacheReady, 0, kLnfs + QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
    });
    return QString();
}

void QYTVideoPlayer::cancelCacheDownload()
{
    if (!m_pNR)
        return;
    AppGlobal::instance()->log(QStringLiteral(
        "====================== QYTVideoPlayer::cancelCacheDownload m_pNR->abort() ============================="));
    m_pNR->abort();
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
    auto param = QSharedPointer<cacheParam>::create(savepath);
    param->url = requestUrl;
    param->savepath = savepath;
    if (!param->writer.initCipher()) {
        emit stateNotify(NT_CacheVideoFinish, 3, QStringLiteral("初始化下载引擎失败！"));
        return;
    }
    if (requestUrl.isEmpty()) {
        emit stateNotify(NT_CacheVideoFinish, int(QNetworkReply::ProtocolUnknownError), msgNoFileInfo());
        return;
    }
    if (savepath.isEmpty()) {
        qCWarning(lcVideo) << "refusing to cache outside the cache folder:" << url;
        emit stateNotify(NT_CacheVideoFinish, 2, msgCannotWrite());
        return;
    }
    const QString folder = QFileInfo(savepath).path();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        emit stateNotify(NT_CacheVideoFinish, 2, msgCannotWrite());
        return;
    }

    QNetworkReply* head = m_nam.head(QNetworkRequest(requestUrl));
    connect(head, &QNetworkReply::finished, this, [this, head, param] {
        head->deleteLater();
        if (head->error() != QNetworkReply::NoError) {
            emit stateNotify(NT_CacheVideoFinish, int(head->error()), msgNoFileInfo());
            return;
        }
        if (head->hasRawHeader("Content-Md5"))
            param->writer.setServerMd5(QString::fromLatin1(head->rawHeader("Content-Md5")));
        const qint64 size = qMax<qint64>(0, head->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        m_downloadSize = int(qMin<qint64>(size, INT_MAX));
        m_downloadedSize = 0;
        emit downloadSizeChanged();
        param->writer.planFor(size, [](qint64 lo, qint64 hi) { return LNTool::randomInt(lo, hi); });
        if (!param->writer.open()) {
            m_downloadSize = 0;
            emit downloadSizeChanged();
            emit stateNotify(NT_CacheVideoFinish, 2, msgCannotWrite());
            return;
        }

        QNetworkReply* rep = m_nam.get(QNetworkRequest(param->url));
        // Let the socket wait instead of buffering the whole video in memory.
        rep->setReadBufferSize(1024 * 1024);
        m_pNR = rep;
        param->rep = rep;

        auto takeData = [this, rep, param] {
            const qint64 n = rep->bytesAvailable();
            if (n <= 0)
                return;
            const QByteArray chunk = rep->readAll();
            m_downloadedSize = int(qMin<qint64>(qint64(m_downloadedSize) + chunk.size(), INT_MAX));
            emit downloadSizeChanged();
            if (!param->writer.append(chunk))
                rep->abort();
        };
        connect(rep, &QNetworkReply::readyRead, this, takeData);
        connect(rep, &QNetworkReply::finished, this, [this, rep, param, takeData] {
            if (rep->error() == QNetworkReply::NoError)
                takeData(); // whatever arrived with the end
            rep->disconnect(this);
            rep->deleteLater();
            if (m_pNR == rep) {
                m_pNR = nullptr;
                m_downloadSize = m_downloadedSize = 0;
                emit downloadSizeChanged();
            }
            VideoCacheWriter& writer = param->writer;
            if (rep->error() == QNetworkReply::NoError && writer.finish()) {
                storeVideoType(2);
                emit stateNotify(
                    NT_CacheVideoFinish, 0, QString(param->savepath).replace(QLatin1Char('\\'), QLatin1Char('/')));
                return;
            }
            writer.discard();
            if (writer.failure() == VideoCacheWriter::CipherFailure)
                emit stateNotify(NT_CacheVideoFinish, -1, QStringLiteral("下载失败：%1").arg(-1));
            else if (writer.failure() == VideoCacheWriter::WriteFailure)
                emit stateNotify(NT_CacheVideoFinish, 2, msgCannotWrite());
            else if (rep->error() == QNetworkReply::OperationCanceledError)
                emit stateNotify(NT_CacheVideoFinish, -1002, QStringLiteral("操作取消"));
            else
                emit stateNotify(NT_CacheVideoFinish, int(rep->error()), rep->errorString());
        });
    });
}
