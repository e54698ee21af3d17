// The cache settings window: sizes, free space, moving the cache, and the
// player's caching decision through it.
#include <QtTest>

#include "LNTools/LNQuickWindow.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/QYTVideoPlayer.h"
#include "views/QmlTypes.h"
#include "windows/WndVideoCacheSetting.h"

#include "tests/support/VideoTestHost.h"

#include "LNTools/Toolset.h"

#include <QQuickItem>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace {

// Makes any missing parent folders, then writes `size` bytes of 'x'. A failed QVERIFY here returns
// only from this helper, so the calling test goes on after the failure is recorded.
void writeFile(const QString& path, int size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(QByteArray(size, 'x')) == size);
}

// Gives an empty list when nothing was emitted yet, so a following QCOMPARE fails with a message
// instead of reading past the end of the spy.
QVariantList lastNotify(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QVariantList() : spy.last();
}

// Builds the window from its QML resource. The qobject_cast yields null when the created window is
// not a WndVideoCacheSetting, which is why every caller QVERIFYs the result.
WndVideoCacheSetting* openWindow()
{
    return qobject_cast<WndVideoCacheSetting*>(
        LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndVideoCacheSetting.qml")), nullptr, true));
}

// Looks the item up by objectName and reads its "text" property. A missing item gives an empty
// string, so the comparison fails rather than dereferencing null.
QString textOf(QObject* root, const char* name)
{
    QObject* o = root->findChild<QObject*>(QLatin1String(name));
    return o ? o->property("text").toString() : QString();
}

// Finds the first settings window among the top-level windows. playerCachesOnlyAfterOK relies on
// QYTVideoPlayer::cacheVideo opening one without returning it.
WndVideoCacheSetting* findOpenWindow()
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* s = qobject_cast<WndVideoCacheSetting*>(w))
            return s;
    return nullptr;
}

} // namespace

// The tests share one AppGlobal, so each test sets the cache path itself before building a window.
class TestVideoCacheSetting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The settings behind this singleton persist from one test function to the next.
    AppGlobal* g() { return AppGlobal::instance(); }

private slots:
    // The database and run/user info must be ready before userInfo() is used in
    // playerCachesOnlyAfterOK. The QML types must be registered before any window is created from
    // QML.
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        QCOMPARE(g()->initRunInfo(), 0);
        QCOMPARE(g()->initUserInfo(), 0);
        registerQmlTypes();
    }

    // 2 MiB plus 1 MiB + 5000 bytes is 3150728 bytes. That falls between 3 and 4 MiB, so the size
    // reads as 3: it is reported in whole MiB.
    void sizesInMiB()
    {
        const QString base = m_dir.filePath(QStringLiteral("sizes"));
        g()->setVideoCachePath(base);
        writeFile(base + QStringLiteral("/qyt_xw_vcache/a/one.mp4"), 2 * 1024 * 1024);
        writeFile(base + QStringLiteral("/qyt_xw_vcache/b/two.mp4"), 1024 * 1024 + 5000);
        WndVideoCacheSetting wnd;
        // -1 for both sizes means nothing has been measured yet. A fresh window's dialog result is
        // DLG_CANCEL.
        QCOMPARE(wnd.cacheSize(), -1LL);
        QCOMPARE(wnd.cacheDiskSize(), -1LL);
        QCOMPARE(wnd.getDlgResult(), int(AppGlobal::DLG_CANCEL));
        QSignalSpy notify(&wnd, SIGNAL(stateNotify(int, int, QVariant)));
        wnd.calcCacheSize();
        // calcCacheSize returns before the worker finishes, so the value is still -1 until
        // stateNotify arrives.
        QCOMPARE(wnd.cacheSize(), -1LL); // measured on a worker
        QVERIFY(notify.wait());
        QCOMPARE(wnd.cacheSize(), 3LL);
        // The free space is shifted by 20 to get MiB. The 64 MiB margin allows for other disk
        // writes between the two measurements.
        const qint64 free = LNPlatform::freeDiskSpace(base.toStdString()) >> 20;
        QVERIFY(qAbs(wnd.cacheDiskSize() - free) < 64);
        // Codes 0 and 0 in the first two arguments mean the measurement succeeded.
        QCOMPARE(lastNotify(notify).mid(0, 2), QVariantList({ 0, 0 }));

        // A folder not there yet is made and holds nothing.
        const QString fresh = m_dir.filePath(QStringLiteral("fresh/qyt_xw_vcache"));
        // Given an explicit path, calcCacheSize creates the folder when it is absent and then
        // measures it, giving 0.
        wnd.calcCacheSize(fresh);
        QVERIFY(notify.wait());
        QVERIFY(QFileInfo(fresh).isDir());
        QCOMPARE(wnd.cacheSize(), 0LL);
        QCOMPARE(lastNotify(notify).mid(0, 2), QVariantList({ 0, 0 }));

        // One that cannot be made.
        writeFile(m_dir.filePath(QStringLiteral("plainfile")), 10);
        // The parent is a regular file, so the folder cannot be made. The answer is code 1 with
        // the permission message and a size of 0.
        wnd.calcCacheSize(m_dir.filePath(QStringLiteral("plainfile/qyt_xw_vcache")));
        QVERIFY(notify.wait());
        QCOMPARE(wnd.cacheSize(), 0LL);
        QCOMPARE(lastNotify(notify).at(1).toInt(), 1);
        QCOMPARE(lastNotify(notify).at(2).toString(),
            QStringLiteral("创建缓存目录失败，请确定有足够的权限在此磁盘创建目录，或选择其它磁盘再试一次！"));
    }

    // An empty configured path is answered at once, without a worker: both sizes are 0 and the
    // code is 2.
    void emptyConfiguredFolder()
    {
        g()->setVideoCachePath(QString());
        WndVideoCacheSetting wnd;
        QSignalSpy notify(&wnd, SIGNAL(stateNotify(int, int, QVariant)));
        wnd.calcCacheSize();
        QCOMPARE(wnd.cacheSize(), 0LL);
        QCOMPARE(wnd.cacheDiskSize(), 0LL);
        QCOMPARE(lastNotify(notify), QVariantList({ 0, 2, QStringLiteral("请指定缓存目录后，再试一次！") }));
    }

    // A trailing slash is ignored when comparing folders. Letter case is ignored on Windows and
    // macOS but counts on other systems, matching their usual file systems.
    void sameFolder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "/d/x/qyt_xw_vcache"
                                   << "/d/x/qyt_xw_vcache" << true;
        QTest::newRow("trailing slash") << "/d/x/qyt_xw_vcache/"
                                        << "/d/x/qyt_xw_vcache" << true;
        QTest::newRow("other folder") << "/d/y/qyt_xw_vcache"
                                      << "/d/x/qyt_xw_vcache" << false;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        QTest::newRow("other case") << "C:/Data/qyt_xw_vcache"
                                    << "c:/data/qyt_xw_vcache" << true;
#else
        QTest::newRow("other case") << "/Data/qyt_xw_vcache"
                                    << "/data/qyt_xw_vcache" << false;
#endif
    }
    void sameFolder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(WndVideoCacheSetting::sameFolder(a, b), same);
    }

    // Picking the current folder, even with a trailing slash, reports success synchronously with
    // {1, 0, 0}. It never emits movePathFinished and leaves the files where they are. An empty URL
    // is refused with code 1.
    void choosingTheSameFolderMovesNothing()
    {
        const QString base = m_dir.filePath(QStringLiteral("same"));
        g()->setVideoCachePath(base);
        writeFile(base + QStringLiteral("/qyt_xw_vcache/v.mp4"), 100);
        WndVideoCacheSetting wnd;
        QSignalSpy notify(&wnd, SIGNAL(stateNotify(int, int, QVariant)));
        QSignalSpy moved(&wnd, &WndVideoCacheSetting::movePathFinished);
        wnd.setCachePath(QUrl::fromLocalFile(base + QLatin1Char('/')));
        QCOMPARE(lastNotify(notify), QVariantList({ 1, 0, 0 })); // at once
        QCOMPARE(moved.count(), 0);
        QVERIFY(QFile::exists(base + QStringLiteral("/qyt_xw_vcache/v.mp4")));

        wnd.setCachePath(QUrl());
        QCOMPARE(lastNotify(notify), QVariantList({ 1, 1, QStringLiteral("目录不可为空！") }));
    }

    // The configured path changes before setCachePath returns, while the files move later. The
    // first notify with tag 1 is the move's result. Afterwards the old cache folder is gone and
    // the size is measured again at the new place.
    void movesTheCache()
    {
        const QString from = m_dir.filePath(QStringLiteral("from"));
        const QString to = m_dir.filePath(QStringLiteral("to"));
        g()->setVideoCachePath(from);
        writeFile(from + QStringLiteral("/qyt_xw_vcache/ruda_data/a.mp4"), 3 * 1024 * 1024);
        writeFile(from + QStringLiteral("/qyt_xw_vcache/b.mp4"), 100);
        WndVideoCacheSetting wnd;
        QSignalSpy notify(&wnd, SIGNAL(stateNotify(int, int, QVariant)));
        QSignalSpy pathChanged(g(), &AppGlobal::videoCachePathChanged);
        wnd.setCachePath(QUrl::fromLocalFile(to));
        QCOMPARE(pathChanged.count(), 1);
        QCOMPARE(g()->videoCachePath(), to);
        QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty() && notify.first().at(0).toInt() == 1, 10000);
        QCOMPARE(notify.first(), QVariantList({ 1, 0, 0 }));
        QVERIFY(QFile::exists(to + QStringLiteral("/qyt_xw_vcache/ruda_data/a.mp4")));
        QVERIFY(QFile::exists(to + QStringLiteral("/qyt_xw_vcache/b.mp4")));
        QVERIFY(!QFile::exists(from + QStringLiteral("/qyt_xw_vcache")));
        QTRY_COMPARE(wnd.cacheSize(), 3LL); // measured again at the new place
    }

    // A directory at the target name blocks stuck.mp4 while ok.mp4 still moves. The result is code
    // 1 with a request to move the rest by hand, and the new path stays configured.
    void unmovableFileAsksForAManualMove()
    {
        // The new folder holds a cache already, with a folder where one of
        // the old files would go: that file cannot move; the rest can.
        const QString from = m_dir.filePath(QStringLiteral("from3"));
        const QString to = m_dir.filePath(QStringLiteral("to3"));
        writeFile(from + QStringLiteral("/qyt_xw_vcache/stuck.mp4"), 1000);
        writeFile(from + QStringLiteral("/qyt_xw_vcache/ok.mp4"), 1000);
        writeFile(to + QStringLiteral("/qyt_xw_vcache/stuck.mp4/other.mp4"), 10);
        g()->setVideoCachePath(from);
        WndVideoCacheSetting wnd;
        QSignalSpy notify(&wnd, SIGNAL(stateNotify(int, int, QVariant)));
        wnd.setCachePath(QUrl::fromLocalFile(to));
        QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty() && notify.first().at(0).toInt() == 1, 10000);
        QCOMPARE(notify.first(),
            QVariantList({ 1, 1,
                QStringLiteral("缓存目录更改成功。有一些文件无法完成从源缓存到目标缓存的迁移，"
                               "请手动进行数据迁移！") }));
        QCOMPARE(g()->videoCachePath(), to); // the new folder is kept
        QVERIFY(QFile::exists(to + QStringLiteral("/qyt_xw_vcache/ok.mp4")));
        QVERIFY(QFile::exists(from + QStringLiteral("/qyt_xw_vcache/stuck.mp4")));
    }

    // The test only runs when /dev/shm is writable and on a different device from the temp dir. A
    // move across devices has to copy rather than rename, which is what makes its progress
    // observable.
    void moveAcrossVolumesShowsProgressAndCancels()
    {
        // /dev/shm is a memory file system: a move from there copies.
        if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            || QStorageInfo(QStringLiteral("/dev/shm")).device() == QStorageInfo(m_dir.path()).device())
            QSKIP("no second volume here");
        QTemporaryDir shm(QStringLiteral("/dev/shm/xw_cachemove_XXXXXX"));
        const QString from = shm.path();
        const QString to = m_dir.filePath(QStringLiteral("across"));
        const QString cache = from + QStringLiteral("/qyt_xw_vcache");
        for (const char* name : { "a.mp4", "b.mp4", "ruda_data/c.mp4", "z.mp4" })
            writeFile(cache + QLatin1Char('/') + QLatin1String(name), 2 * 1024 * 1024);
        // A pipe holds the move at the fourth file until the test lets it go.
        const QString pipe = cache + QStringLiteral("/ruda_data/m.fifo");
        // The total of 5 files counts this pipe. It adds no bytes, so the total stays at 8 MiB.
        if (QProcess::execute(QStringLiteral("mkfifo"), { pipe }) != 0)
            QSKIP("mkfifo failed");
        g()->setVideoCachePath(from);
        WndVideoCacheSetting* wnd = openWindow();
        QVERIFY(wnd);
        QTRY_COMPARE(wnd->cacheSize(), 8LL);
        QSignalSpy notify(wnd, SIGNAL(stateNotify(int, int, QVariant)));
        QSignalSpy progress(wnd, &WndVideoCacheSetting::moveProgressChanged);

        // The loop waits on the progress signal, up to 10 s each time, until three 2 MiB files are
        // done. That gives 3/5 files and 6/8 MiB while the move is blocked on the pipe.
        wnd->setCachePath(QUrl::fromLocalFile(to));
        while (wnd->movedFiles() < 3)
            QVERIFY(progress.wait(10000));
        QCOMPARE(wnd->totalFiles(), 5LL);
        QCOMPARE(wnd->movedBytes(), 6LL * 1024 * 1024);
        QCOMPARE(wnd->totalBytes(), 8LL * 1024 * 1024);
        QCOMPARE(textOf(wnd, "moveProgressText"), QStringLiteral("已迁移 3/5 个文件，6/8 MiB"));
        QTRY_VERIFY(wnd->findChild<QQuickItem*>(QStringLiteral("moveProgress"))->isVisible());
        QVERIFY(wnd->findChild<QQuickItem*>(QStringLiteral("movingWarning"))->isVisible());
        // OK stays disabled while a move runs, and the progress bar and warning are shown.
        QVERIFY(!wnd->findChild<QQuickItem*>(QStringLiteral("btnOK"))->isEnabled());
        QTest::qWait(100); // let the scene draw the new figures
        QVERIFY(wnd->grabWindow().save(QStringLiteral(XW_BINARY_DIR "/screenshots/video_cache_moving.png")));

        // Cancel is clicked before the pipe is opened and closed. The blocked read then ends at
        // end-of-file, and the move finds the cancel instead of going on to the remaining files.
        QMetaObject::invokeMethod(wnd->findChild<QObject*>(QStringLiteral("btnCancelMove")), "clicked");
        QFile release(pipe); // end of the pipe: the move reads no more and sees the cancel
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.close();
        QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty(), 20000);
        // Code -1002 with "已取消！" marks a cancelled move. The rollback that follows restores every
        // file to the old folder, resets movedFiles to 0 and keeps the old path.
        QCOMPARE(notify.first(), QVariantList({ 1, -1002, QStringLiteral("已取消！") }));
        // Rolled back: every file in the old folder, nothing left in the new one.
        for (const char* name : { "a.mp4", "b.mp4", "ruda_data/c.mp4", "z.mp4" })
            QCOMPARE(QFileInfo(cache + QLatin1Char('/') + QLatin1String(name)).size(), qint64(2 * 1024 * 1024));
        QVERIFY(!QFileInfo::exists(to + QStringLiteral("/qyt_xw_vcache")));
        QCOMPARE(g()->videoCachePath(), from);
        QCOMPARE(wnd->movedFiles(), 0LL);
        QVERIFY(!wnd->isMoving());
        QTRY_COMPARE(wnd->cacheSize(), 8LL);
        // Windows that carry an "info" property are the message windows. A cancel must open none.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            QVERIFY(!w->property("info").isValid()); // a cancel shows no message

        // Without the pipe the move goes through.
        QVERIFY(QFile::remove(pipe));
        notify.clear();
        wnd->setCachePath(QUrl::fromLocalFile(to));
        QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty() && notify.first().at(0).toInt() == 1, 20000);
        QCOMPARE(notify.first(), QVariantList({ 1, 0, 0 }));
        QCOMPARE(wnd->movedFiles(), 4LL);
        QCOMPARE(wnd->movedBytes(), wnd->totalBytes());
        QVERIFY(!QFileInfo::exists(cache));
        QCOMPARE(Toolset::dirSize(to + QStringLiteral("/qyt_xw_vcache")), qint64(8 * 1024 * 1024));
        QTRY_COMPARE(wnd->cacheSize(), 8LL);
        // The lambda is written inline, so QTRY_VERIFY calls it again on each poll until a message
        // window appears after the successful move.
        QTRY_VERIFY([] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->property("info").isValid())
                    return true;
            return false;
        }());
        // Message windows are closed here so they do not show up in later tests' scans of the
        // top-level windows.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->property("info").isValid())
                w->close();
        wnd->close();
    }

    void windowShowsSizes()
    {
        const QString base = m_dir.filePath(QStringLiteral("shown"));
        g()->setVideoCachePath(base);
        writeFile(base + QStringLiteral("/qyt_xw_vcache/v.mp4"), 5 * 1024 * 1024);
        WndVideoCacheSetting* wnd = openWindow();
        QVERIFY(wnd);
        // The window is fixed at 556 by 500 and blocks the whole application while open.
        QCOMPARE(wnd->width(), 556);
        QCOMPARE(wnd->height(), 500);
        QCOMPARE(wnd->modality(), Qt::ApplicationModal);
        QTRY_COMPARE(textOf(wnd, "cacheSizeText"), QStringLiteral("缓存占用：5 MiB"));
        QVERIFY(textOf(wnd, "freeSpaceText").startsWith(QStringLiteral("磁盘闲置：<span style='color: ")));
        QCOMPARE(textOf(wnd, "cachePathText"), base);

        struct Case
        {
            double mib;
            QString text;
        };
        // freeSpaceText takes MiB. -1 means still calculating. Above 1024 MiB the value is shown
        // in whole GiB, so 7.4 GiB shows as 7 and 1025 MiB as 1. 8192 MiB is green while 7.4 GiB
        // is yellow, and 1024 MiB or less is red and stays in MiB.
        const QList<Case> free {
            { -1, QStringLiteral("计算中...") },
            { 8192, QStringLiteral("<span style='color: green;'>8 GiB（优）</span>") },
            { 7.4 * 1024, QStringLiteral("<span style='color: yellow;'>7 GiB（良）</span>") },
            { 1025, QStringLiteral("<span style='color: yellow;'>1 GiB（良）</span>") },
            { 1024, QStringLiteral("<span style='color: red;'>1024 MiB（低）</span>") },
            { 0, QStringLiteral("<span style='color: red;'>0 MiB（低）</span>") },
        };
        for (const Case& c : free) {
            QVariant out;
            // The formatters are called by name through the meta-object, with a QVariant argument
            // and result.
            QVERIFY(
                QMetaObject::invokeMethod(wnd, "freeSpaceText", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, c.mib)));
            QCOMPARE(out.toString(), c.text);
        }
        // cacheSizeText keeps MiB up to 1024. 3000 MiB, about 2.93 GiB, is shown as 3 GiB, so the
        // GiB figure is rounded rather than truncated.
        const QList<Case> used {
            { -1, QStringLiteral("计算中...") },
            { 500, QStringLiteral("500 MiB") },
            { 1024, QStringLiteral("1024 MiB") },
            { 3000, QStringLiteral("3 GiB") },
        };
        for (const Case& c : used) {
            QVariant out;
            QVERIFY(
                QMetaObject::invokeMethod(wnd, "cacheSizeText", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, c.mib)));
            QCOMPARE(out.toString(), c.text);
        }
        QTest::qWait(200);
        QVERIFY(wnd->grabWindow().save(QStringLiteral(XW_BINARY_DIR "/screenshots/video_cache_setting.png")));

        // The window tells the user how a folder change ended.
        wnd->setCachePath(QUrl::fromLocalFile(base));
        // Setting the folder it already has still ends with the "缓存目录设置成功。" message window. The
        // lambda is called again on each poll.
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                for (QWindow* w : QGuiApplication::topLevelWindows())
                    if (w->property("info").toString() == QStringLiteral("缓存目录设置成功。"))
                        return true;
                return false;
            }(),
            5000);
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->property("info").isValid())
                w->close();
        wnd->close();
    }

    void playerCachesOnlyAfterOK()
    {
        VideoTestHost host;
        host.addFile(QStringLiteral("/ruda_data/v.mp4"), QByteArray(1500000, 'v'), QStringLiteral("vmd5"));
        const QString base = m_dir.filePath(QStringLiteral("player"));
        g()->setVideoCachePath(base);
        g()->userInfo()->setVideoCache(1);
        QYTVideoPlayer player;
        QSignalSpy notify(&player, SIGNAL(stateNotify(int, int, QVariant)));
        const QString url = host.lnpb(QStringLiteral("/ruda_data/v.mp4"));
        QCOMPARE(player.cacheVideo(QStringLiteral("lnfs:///x/y.mp4")), 1);

        // Closed with its close button: cancelled, nothing fetched.
        QCOMPARE(player.cacheVideo(url), 0);
        WndVideoCacheSetting* wnd = findOpenWindow();
        QVERIFY(wnd);
        QMetaObject::invokeMethod(wnd->findChild<QObject*>(QStringLiteral("btnClose")), "clicked");
        // The close button counts as a cancel, with the same -1002 notify a cancelled move gives.
        // No request reaches the server.
        QTRY_COMPARE_WITH_TIMEOUT(notify.count(), 1, 5000);
        QCOMPARE(notify.first(), QVariantList({ 1, -1002, QStringLiteral("已取消！") }));
        QCOMPARE(host.gets.load(), 0);

        // "确定": the download starts and completes.
        QTRY_VERIFY(!findOpenWindow());
        QCOMPARE(player.cacheVideo(url), 0);
        wnd = findOpenWindow();
        QVERIFY(wnd);
        QMetaObject::invokeMethod(wnd->findChild<QObject*>(QStringLiteral("btnOK")), "clicked");
        // After OK, three notifies in all: the earlier cancel, {0, 0, 0}, then tag 1 with code 0
        // and the path of the cache file, which must exist.
        QTRY_COMPARE_WITH_TIMEOUT(notify.count(), 3, 20000);
        QCOMPARE(notify.at(1), QVariantList({ 0, 0, 0 }));
        QCOMPARE(notify.at(2).at(0).toInt(), 1);
        QCOMPARE(notify.at(2).at(1).toInt(), 0);
        QVERIFY(QFile::exists(notify.at(2).at(2).toString()));
    }
};

// A full GUI application is needed here because the tests create and grab QML windows.
QTEST_MAIN(TestVideoCacheSetting)
#include "tst_videocachesetting.moc"
