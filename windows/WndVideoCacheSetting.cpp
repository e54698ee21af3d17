#include "windows/WndVideoCacheSetting.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/Toolset.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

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
        setCacheDiskSize(0);
        setCacheSize(0);
        emit stateNotify(NT_CalcSizeFinish, 2, QStringLiteral("请指定缓存目录后，再试一次！"));
        return;
    }
    const std::int64_t freeBytes = LNPlatform::freeDiskSpace(existingAncestor(folder).toStdString());
    setCacheDiskSize(freeBytes < 0 ? 0 : qlonglong(freeBytes >> 20));

    if (QFileInfo(folder).isDir()) {
        setCacheSize(Toolset::dirSize(folder) / 1024 / 1024);
        emit stateNotify(NT_CalcSizeFinish, 0, 0);
    } else if (QDir().mkpath(folder)) {
        setCacheSize(0);
        emit stateNotify(NT_CalcSizeFinish, 0, 0);
    } else {
        setCacheSize(0);
        emit stateNotify(NT_CalcSizeFinish, 1,
            QStringLiteral("创建缓存目录失败，请确定有足够的权限在此磁盘创建目录，或选择其它磁盘再试一次！"));
    }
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
    m_pGlobal->setVideoCachePath(chosen);
    setMoving(true);
    // The move runs on the global pool; its result comes back to this thread.
    // The watcher is a child: a window closed meanwhile hears nothing.
    auto* watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        watcher->deleteLater();
        emit movePathFinished(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [oldPath, newPath] {
        if (!QFileInfo::exists(oldPath))
            return 0; // nothing cached yet: nothing to move
        const bool moved = Toolset::moveFolder(oldPath, newPath, Toolset::MoveProgress(), false);
        if (!moved)
            qCWarning(lcVideo) << "cache move left files behind in" << oldPath;
        return moved ? 0 : 1;
    }));
}

void WndVideoCacheSetting::onMovePathFinished(int ret)
{
    setMoving(false);
    if (ret != 0)
        emit stateNotify(NT_SetCachePathFinish, 1,
            QStringLiteral("缓存目录更改成功。有一些文件无法完成从源缓存到目标缓存的迁移，请手动进行数据迁移！"));
    else
        emit stateNotify(NT_SetCachePathFinish, 0, 0);
    calcCacheSize();
}
