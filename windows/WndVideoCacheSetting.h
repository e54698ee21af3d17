#pragma once
// The small modal window the player opens before caching a video: how much
// the cache holds, how much room its disk has, moving the cache elsewhere,
// and the user's OK or cancel.

#include "LNTools/LNQuickWindow.h"

#include <QUrl>

class AppGlobal;

class WndVideoCacheSetting : public LNQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(qlonglong cacheDiskSize READ cacheDiskSize NOTIFY cacheDiskSizeChanged)
    Q_PROPERTY(qlonglong cacheSize READ cacheSize NOTIFY cacheSizeChanged)
    Q_PROPERTY(int dlgResult READ getDlgResult WRITE setDlgResult)
    // True while the cache moves to a new folder.
    Q_PROPERTY(bool moving READ isMoving NOTIFY movingChanged)

public:
    enum NotifyType { NT_CalcSizeFinish = 0, NT_SetCachePathFinish = 1 };
    Q_ENUM(NotifyType)

    explicit WndVideoCacheSetting(QWindow* parent = nullptr);

    qlonglong cacheDiskSize() const { return m_cacheDiskSize; }
    qlonglong cacheSize() const { return m_cacheSize; }
    int getDlgResult() const { return m_dlgResult; }
    void setDlgResult(int result) { m_dlgResult = result; }
    bool isMoving() const { return m_moving; }

    // Whether two cache folders are the same folder of the file system.
    static bool sameFolder(const QString& a, const QString& b);

signals:
    void cacheDiskSizeChanged();
    void cacheSizeChanged();
    void movingChanged();
    void movePathFinished(int ret);

public:
    Q_INVOKABLE void calcCacheSize(const QString& cp = QString());
    Q_INVOKABLE void setCachePath(const QUrl& url);

private:
    void setCacheDiskSize(qlonglong mib);
    void setCacheSize(qlonglong mib);
    void setMoving(bool moving);
    void onMovePathFinished(int ret);

    AppGlobal* m_pGlobal;
    qlonglong m_cacheDiskSize = -1;
    qlonglong m_cacheSize = -1;
    int m_dlgResult;
    bool m_moving = false;
};
