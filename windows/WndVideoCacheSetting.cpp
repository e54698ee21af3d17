#include "windows/WndVideoCacheSetting.h"

#include "LNTools/LNFolderMover.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/Toolset.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <atomic>

// What the moving thread shares with the window: the mover (to cancel it) and
// its progress, read by the window's timer.
struct WndVideoCacheSetting::MoveState
{
    MoveState(const QString& from, const QString& to)
        : mover(from, to)
    { }
    LNFolderMover mover;
    std::atomic<qint64> files { 0 }, totalFiles { 0 }, bytes { 0 }, totalBytes { 0 };
};

namespace {

// What a sizing run found, handed back to the GUI thread.
struct SizeResult
{
    qlonglong diskMiB = 0;
    qlonglong cacheMiB = 0;
    int ret = 0;
};

// The nearest folder of `path` that exists, so the free space of a cache
// folder not made yet can be asked for.
QString existingAncestor(QString path)
{
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    return path;
}

} // namespace

WndVideoCacheSetting::WndVideoCacheSetting(QWindow* parent)
    : LNQuickWindow(false, parent)
    , m_pGlobal(AppGlobal::instance())
    , m_dlgResult(AppGlobal::DLG_CANCEL)
{
    setModality(Qt::ApplicationModal);
    connect(this, &WndVideoCacheSetting::movePathFinished, this, &WndVideoCacheSetting::onMovePathFinished);
    // Ten looks a second at a running move keep its progress visible without
    // a signal per copied chunk.
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &WndVideoCacheSetting::pollMoveProgress);
}

WndVideoCacheSetting::~WndVideoCacheSetting()
{
    // A window closed by the program while files move: the move finishes on
    // its own thread (its state is shared), nothing reports back.
}

bool WndVideoCacheSetting::sameFolder(const QString& a, const QString& b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive; // the file system ignores case
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), cs) == 0;
}

void WndVideoCacheSetting::setCacheDiskSize(qlonglong mib)
{
    if (mib == m_cacheDiskSize)
        return;
    m_cacheDiskSize = mib;
    emit cacheDiskSizeChanged();
}

void WndVideoCacheSetting::setCacheSize(qlonglong mib)
{
    if (mib == m_cacheSize)
        return;
    m_cacheSize = mib;
    emit cacheSizeChanged();
}

void WndVideoCacheSetting::setMoving(bool moving)
{
    if (moving == m_moving)
        return;
    m_moving = moving;
    emit movingChanged();
}

void WndVideoCacheSetting::calcCacheSize(const QString& cp)
{
    setCacheDiskSize(-1);
    setCacheSize(-1);
    // Without a configured folder the cache root would be "/qyt_xw_vcache".
    const QString folder = !cp.isEmpty()
        ? cp
        : (m_pGlobal->videoCachePath().trimmed().isEmpty() ? QString() : m_pGlobal->getVideoCachePath());
    if (folder.isEmpty()) {
        ++m_sizeRun; // a sizing still running must not overwrite this answer
        setCacheDiskSize(0);
        setCacheSize(0);
        emit stateNotify(NT_CalcSizeFinish, 2, QStringLiteral("请指定缓存目录后，再试一次！"));
        return;
    }
    // Walking a large cache takes seconds: it runs on the pool and the window
    // shows "计算中..." meanwhile.
    const int run = ++m_sizeRun;
    auto* watcher = new QFutureWatcher<SizeResult>(this);
    connect(watcher, &QFutureWatcher<SizeResult>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        if (run != m_sizeRun)
            return;
        const SizeResult r = watcher->result();
        setCacheDiskSize(r.diskMiB);
        setCacheSize(r.cacheMiB);
        if (r.ret == 0)
            emit stateNotify(NT_CalcSizeFinish, 0, 0);
        else
            emit stateNotify(NT_CalcSizeFinish, 1,
                QStringLiteral("创建缓存目录失败，请确定有足够的权限在此磁盘创建目录，或选择其它磁盘再试一次！"));
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [folder] {
        SizeResult r;
        const std::int64_t freeBytes = LNPlatform::freeDiskSpace(existingAncestor(folder).toStdString());
        r.diskMiB = freeBytes < 0 ? 0 : qlonglong(freeBytes >> 20);
        if (QFileInfo(folder).isDir())
            r.cacheMiB = Toolset::dirSize(folder) / 1024 / 1024;
        else if (!QDir().mkpath(folder))
            r.ret = 1;
        return r;
    }));
}

void WndVideoCacheSetting::setCachePath(const QUrl& url)
{
    if (url.isEmpty() || url.toLocalFile().isEmpty()) {
        emit stateNotify(NT_SetCachePathFinish, 1, QStringLiteral("目录不可为空！"));
        return;
    }
    if (m_moving) // one move at a time
        return;
    const QString chosen = url.toLocalFile();
    const QString newPath = AppGlobal::videoCacheFolderIn(chosen);
    const QString oldPath = m_pGlobal->getVideoCachePath();
    if (sameFolder(newPath, oldPath)) {
        emit stateNotify(NT_SetCachePathFinish, 0, 0);
        return;
    }
    m_previousPath = m_pGlobal->videoCachePath();
    m_pGlobal->setVideoCachePath(chosen);
    setMoving(true);
    // The move runs on the global pool; its result comes back to this thread.
    // The watcher is a child: a window closed meanwhile hears nothing.
    auto state = std::make_shared<MoveState>(oldPath, newPath);
    m_move = state;
    state->mover.setProgress([state = state.get()](const LNFolderMover::Progress& p) {
        state->files.store(p.files);
        state->totalFiles.store(p.totalFiles);
        state->bytes.store(p.bytes);
        state->totalBytes.store(p.totalBytes);
    });
    m_progressTimer.start();
    auto* watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        watcher->deleteLater();
        emit movePathFinished(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [state, oldPath] {
        if (!QFileInfo::exists(oldPath))
            return int(MoveDone); // nothing cached yet: nothing to move
        const LNFolderMover::Result r = state->mover.run();
        if (r == LNFolderMover::Partial)
            qCWarning(lcVideo) << "cache move left files behind in" << oldPath;
        return r == LNFolderMover::Moved  ? int(MoveDone)
            : r == LNFolderMover::Partial ? int(MovePartial)
                                          : int(MoveCancelled);
    }));
}

void WndVideoCacheSetting::cancelMove()
{
    if (m_move)
        m_move->mover.cancel();
}

void WndVideoCacheSetting::pollMoveProgress()
{
    if (!m_move)
        return;
    const qlonglong files = m_move->files.load(), totalFiles = m_move->totalFiles.load();
    const qlonglong bytes = m_move->bytes.load(), totalBytes = m_move->totalBytes.load();
    if (files == m_movedFiles && totalFiles == m_totalFiles && bytes == m_movedBytes && totalBytes == m_totalBytes)
        return;
    m_movedFiles = files;
    m_totalFiles = totalFiles;
    m_movedBytes = bytes;
    m_totalBytes = totalBytes;
    emit moveProgressChanged();
}

void WndVideoCacheSetting::onMovePathFinished(int ret)
{
    pollMoveProgress();
    m_progressTimer.stop();
    m_move.reset();
    setMoving(false);
    if (ret == MoveCancelled) {
        // Rolled back: the old folder holds the cache again.
        m_pGlobal->setVideoCachePath(m_previousPath);
        emit stateNotify(NT_SetCachePathFinish, -1002, QStringLiteral("已取消！"));
    } else if (ret != MoveDone) {
        emit stateNotify(NT_SetCachePathFinish, 1,
            QStringLiteral("缓存目录更改成功。有一些文件无法完成从源缓存到目标缓存的迁移，请手动进行数据迁移！"));
    } else {
        emit stateNotify(NT_SetCachePathFinish, 0, 0);
    }
    calcCacheSize();
}
