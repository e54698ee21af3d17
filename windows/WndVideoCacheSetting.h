#pragma once
// The small modal window the player opens before caching a video: how much
// the cache holds, how much room its disk has, moving the cache elsewhere,
// and the user's OK or cancel.

#include "LNTools/LNQuickWindow.h"

#include <QTimer>
#include <QUrl>

#include <memory>

class AppGlobal;

class WndVideoCacheSetting : public LNQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(qlonglong cacheDiskSize READ cacheDiskSize NOTIFY cacheDiskSizeChanged)
    Q_PROPERTY(qlonglong cacheSize READ cacheSize NOTIFY cacheSizeChanged)
    Q_PROPERTY(int dlgResult READ getDlgResult WRITE setDlgResult)
    // True while the cache moves to a new folder.
    Q_PROPERTY(bool moving READ isMoving NOTIFY movingChanged)
    // How far a move that copies (another volume) has come; 0 of 0 for a rename.
    Q_PROPERTY(qlonglong movedFiles READ movedFiles NOTIFY moveProgressChanged)
    Q_PROPERTY(qlonglong totalFiles READ totalFiles NOTIFY moveProgressChanged)
    Q_PROPERTY(qlonglong movedBytes READ movedBytes NOTIFY moveProgressChanged)
    Q_PROPERTY(qlonglong totalBytes READ totalBytes NOTIFY moveProgressChanged)

public:
    enum NotifyType { NT_CalcSizeFinish = 0, NT_SetCachePathFinish = 1 };
    Q_ENUM(NotifyType)
    // movePathFinished's results.
    enum MoveResult { MoveDone = 0, MovePartial = 1, MoveCancelled = 2 };

    explicit WndVideoCacheSetting(QWindow* parent = nullptr);
    ~WndVideoCacheSetting() override;

    qlonglong cacheDiskSize() const { return m_cacheDiskSize; }
    qlonglong cacheSize() const { return m_cacheSize; }
    int getDlgResult() const { return m_dlgResult; }
    void setDlgResult(int result) { m_dlgResult = result; }
    bool isMoving() const { return m_moving; }
    qlonglong movedFiles() const { return m_movedFiles; }
    qlonglong totalFiles() const { return m_totalFiles; }
    qlonglong movedBytes() const { return m_movedBytes; }
    qlonglong totalBytes() const { return m_totalBytes; }

    // Whether two cache folders are the same folder of the file system.
    static bool sameFolder(const QString& a, const QString& b);

signals:
    void cacheDiskSizeChanged();
    void cacheSizeChanged();
    void movingChanged();
    void moveProgressChanged();
    void movePathFinished(int ret);

public:
    Q_INVOKABLE void calcCacheSize(const QString& cp = QString());
    Q_INVOKABLE void setCachePath(const QUrl& url);
    // Stops a running move; the files already moved go back and the cache
    // folder stays the old one.
    Q_INVOKABLE void cancelMove();

private:
    struct MoveState; // shared with the moving thread
    void setCacheDiskSize(qlonglong mib);
    void setCacheSize(qlonglong mib);
    void setMoving(bool moving);
    void onMovePathFinished(int ret);
    void pollMoveProgress();

    AppGlobal* m_pGlobal;
    qlonglong m_cacheDiskSize = -1;
    qlonglong m_cacheSize = -1;
    int m_dlgResult;
    bool m_moving = false;
    int m_sizeRun = 0; // only the latest sizing reports
    QString m_previousPath; // the configured folder before the running move
    std::shared_ptr<MoveState> m_move;
    QTimer m_progressTimer;
    qlonglong m_movedFiles = 0;
    qlonglong m_totalFiles = 0;
    qlonglong m_movedBytes = 0;
    qlonglong m_totalBytes = 0;
};
