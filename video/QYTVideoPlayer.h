#pragma once
// Backend of the default lesson player (QML CRTOQYTVideoPlayer): the player's
// full-screen window and the local video cache (lookup against the server's
// Content-Md5, download with partial enciphering, removal).

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>

#include "LNTools/LNQuickWindow.h"
class QNetworkReply;
class QQuickItem;
class VideoCacheDownload;

class QYTVideoPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag CONSTANT)
    Q_PROPERTY(LNQuickWindow* ownerWnd READ ownerWnd WRITE setOwnerWnd)
    Q_PROPERTY(int m_downloadSize READ getDownloadSize NOTIFY downloadSizeChanged)
    Q_PROPERTY(int m_downloadedSize READ getDownloadedSize NOTIFY downloadSizeChanged)
    Q_PROPERTY(int videoType READ getVideoType WRITE setVideoType NOTIFY videoTypeChanged)

public:
    enum NotifyType { NT_CacheVideoStart = 0, NT_CacheVideoFinish = 1, NT_CacheReady = 2 };
    Q_ENUM(NotifyType)

    static const QString FullScreenTag;

    explicit QYTVideoPlayer(QObject* parent = nullptr);
    ~QYTVideoPlayer() override;

    QString tag() const { return FullScreenTag; }
    LNQuickWindow* ownerWnd() const { return m_pVideoWndBase; }
    void setOwnerWnd(LNQuickWindow* wnd) { m_pVideoWndBase = wnd; }
    int getDownloadSize() const { return m_downloadSize; }
    int getDownloadedSize() const { return m_downloadedSize; }
    int getVideoType() const { return m_videoType; }
    void setVideoType(int type);

    // Download of `url` ("lnpb://...") into the cache; cacheVideo runs it once
    // the settings window was confirmed.
    void cacheVideoProc(const QString& url);

    // The cache file of a request URL: the cache root followed by the URL's
    // decoded path. Empty when that path has no file name or would leave the root.
    static QString cacheFileFor(const QUrl& requestUrl, const QString& cacheRoot);
    // The "lnfs://" URL a lookup of `url` answers with when it plays the cache:
    // what a front-end matches a late NT_CacheReady against. Empty without a cache file name.
    static QString cacheAnswerFor(const QString& url);
    // A finished download: a header with its MD5 and size, and all its bytes on disk.
    // `head` is the file's first HeaderSize bytes.
    static bool isCompleteCacheFile(const QString& file, const QByteArray& head);
    // Opens `player` full screen in a window of its own (shared by both backends).
    static LNQuickWindow* openFullScreenWindow(
        QQuickItem* player, const QString& tag, QObject* context, std::function<void()> onClosed);

signals:
    void stateNotify(int id, int nRet = -1, const QVariant& oRet = QVariant(0));
    void downloadSizeChanged();
    void videoTypeChanged();

public:
    Q_INVOKABLE bool fullScreen(QQuickItem* player);
    Q_INVOKABLE void closeFullScreen();
    Q_INVOKABLE int cacheVideo(const QString& url);
    Q_INVOKABLE QString getCacheVideoPath(const QString& url);
    Q_INVOKABLE void cancelCacheDownload();
    Q_INVOKABLE void removeCache(const QUrl& source);

private:
    void storeVideoType(int type);
    static QString cacheRoot();
    void downloadFinished(VideoCacheDownload* download);

    QNetworkAccessManager m_nam; // first member: destroyed last, with any reply still out
    QPointer<LNQuickWindow> m_pVideoWndBase;
    QPointer<LNQuickWindow> m_pFullWnd;
    // The download whose data reply runs (the one a cancel stops), and every
    // download still going, each on its own thread.
    VideoCacheDownload* m_pNR = nullptr;
    QList<VideoCacheDownload*> m_downloads;
    int m_downloadSize = 0;
    int m_downloadedSize = 0;
    int m_videoType = 0;
};
