// Moving a folder tree: one rename on a volume, file-by-file copies between
// volumes, and a cancel that leaves the source as it was.
#include <QtTest>

#include "LNTools/LNFolderMover.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QStorageInfo>

namespace {

using Snapshot = QMap<QString, QByteArray>; // relative path -> content hash

// Creates the missing parent folders first, so callers can name files deep inside a tree that does
// not exist yet.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Five files, two of them over the copy chunk, in nested folders.
void makeTree(const QString& root)
{
    // a.mp4 is 3 MiB + 17 bytes and c.mp4 is 2 MiB. With b.mp4, d.mp4 and .hidden the tree holds 5
    // files of 5 MiB + 1028 bytes, the total the moves test expects.
    writeFile(root + "/a.mp4", QByteArray(3 * 1024 * 1024 + 17, 'a'));
    writeFile(root + "/b.mp4", QByteArray(1000, 'b'));
    writeFile(root + "/ruda_data/c.mp4", QByteArray(2 * 1024 * 1024, 'c'));
    writeFile(root + "/ruda_data/deep/d.mp4", QByteArray(10, 'd'));
    writeFile(root + "/.hidden", QByteArray(1, 'h'));
}

// Maps each file's path relative to root to the MD5 of its content. The Hidden and System flags
// take in .hidden, and only files are listed, so empty folders leave no trace. Two snapshots are
// equal only when the same files hold the same bytes.
Snapshot snapshot(const QString& root)
{
    Snapshot s;
    QDirIterator it(
        root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        s.insert(QDir(root).relativeFilePath(path), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
    }
    return s;
}

// A folder on another volume than the temporary folder, or empty.
QString otherVolume()
{
    // /dev/shm counts only if it is writable and on a different device from the temporary folder.
    // Otherwise the empty result makes the cross-volume rows skip.
    const QString shm = QStringLiteral("/dev/shm");
    if (!QFileInfo(shm).isWritable())
        return QString();
    if (QStorageInfo(shm).device() == QStorageInfo(QDir::tempPath()).device())
        return QString();
    return shm;
}

// A cache (the tree above) in "old" and its new place in "new" of a temporary folder; with
// `acrossVolumes` the old one lies on the other volume.
struct Places
{
    // dir, declared first, already exists when this body runs. With acrossVolumes but no second
    // volume, ok turns false and no tree is made.
    explicit Places(bool acrossVolumes)
    {
        if (acrossVolumes) {
            ok = !otherVolume().isEmpty();
            if (ok)
                other.reset(new QTemporaryDir(otherVolume() + "/xw_mover_XXXXXX"));
        }
        // The source sits one level below old and the target one level below new, so without a
        // kept file the target's parent does not exist before the move.
        source = (other ? other->path() : dir.path()) + "/old/qyt_xw_vcache";
        target = dir.filePath("new/qyt_xw_vcache");
        if (ok)
            makeTree(source);
    }
    QTemporaryDir dir;
    QScopedPointer<QTemporaryDir> other;
    QString source, target;
    bool ok = true;
};

} // namespace

class TestFolderMover : public QObject
{
    Q_OBJECT

private slots:
    // Rename rows may move the tree in one step, while copy rows forbid rename. The cross-volume
    // row allows rename, but the tree must still be copied between devices. targetExists puts a
    // file in the target first, and it must survive beside the moved tree.
    void moves_data()
    {
        QTest::addColumn<bool>("renameAllowed");
        QTest::addColumn<bool>("acrossVolumes");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("rename") << true << false << false;
        QTest::newRow("rename into a folder that exists") << true << false << true;
        QTest::newRow("copy") << false << false << false;
        QTest::newRow("copy into a folder that exists") << false << false << true;
        QTest::newRow("across volumes") << true << true << false;
    }
    void moves()
    {
        QFETCH(bool, renameAllowed);
        QFETCH(bool, acrossVolumes);
        QFETCH(bool, targetExists);
        const Places places(acrossVolumes);
        if (!places.ok)
            QSKIP("no second volume here");
        const QString &source = places.source, &target = places.target;
        Snapshot expected = snapshot(source);
        // A move into an existing folder merges into it, so the kept file belongs in the expected
        // snapshot.
        if (targetExists) {
            writeFile(target + "/kept.mp4", "kept");
            expected.insert("kept.mp4", QCryptographicHash::hash("kept", QCryptographicHash::Md5));
        }

        LNFolderMover mover(source, target);
        mover.setRenameAllowed(renameAllowed);
        QList<LNFolderMover::Progress> seen;
        mover.setProgress([&](const LNFolderMover::Progress& p) { seen << p; });
        QCOMPARE(mover.run(), LNFolderMover::Moved);
        QCOMPARE(snapshot(target), expected);
        QVERIFY(!QFileInfo::exists(source));
        if (acrossVolumes || !renameAllowed) {
            // Copied: the progress grows to the whole tree.
            QVERIFY(!seen.isEmpty());
            QCOMPARE(seen.last().files, qint64(5));
            QCOMPARE(seen.last().totalFiles, qint64(5));
            QCOMPARE(seen.last().bytes, seen.last().totalBytes);
            // 5 MiB + 17 + 1000 + 10 + 1 = 5243908 bytes, the sum of makeTree's five files.
            QCOMPARE(seen.last().totalBytes, qint64(5 * 1024 * 1024 + 17 + 1000 + 10 + 1));
            for (int i = 1; i < seen.size(); ++i)
                QVERIFY(seen[i].bytes >= seen[i - 1].bytes);
        }
    }

    // Cancels once during a copy, either after whole files or part-way through a.mp4, and once
    // more when the source lies on the other volume.
    void cancelRollsBack_data()
    {
        QTest::addColumn<bool>("acrossVolumes");
        QTest::addColumn<bool>("insideAFile");
        QTest::newRow("between files") << false << false;
        QTest::newRow("inside a file") << false << true;
        QTest::newRow("across volumes") << true << false;
    }
    void cancelRollsBack()
    {
        QFETCH(bool, acrossVolumes);
        QFETCH(bool, insideAFile);
        const Places places(acrossVolumes);
        if (!places.ok)
            QSKIP("no second volume here");
        const QString &source = places.source, &target = places.target;
        const Snapshot before = snapshot(source);

        LNFolderMover mover(source, target);
        // On one volume, forbidding rename forces the copy. Across volumes, rename is allowed and
        // the tree still has to be copied.
        mover.setRenameAllowed(acrossVolumes); // on one volume: copy as if across
        LNFolderMover::Progress atCancel;
        LNFolderMover::Progress last;
        mover.setProgress([&](const LNFolderMover::Progress& p) {
            last = p;
            // Files go in name order: ".hidden", "a.mp4" (4 chunks), "b.mp4", ...
            const bool now = insideAFile ? (p.files == 1 && p.bytes > 1024 * 1024 + 1) : p.files == 3;
            // Every report carries the tree's count of 5 in totalFiles. Once atCancel holds one,
            // cancel() is not called again, and later reports only update last.
            if (now && atCancel.totalFiles == 0) {
                atCancel = p;
                mover.cancel();
            }
        });
        QCOMPARE(mover.run(), LNFolderMover::Cancelled);
        QVERIFY(atCancel.totalFiles == 5);
        QCOMPARE(snapshot(source), before); // nothing lost, nothing half-copied
        QVERIFY(!QFileInfo::exists(target)); // the folders the move made are gone
        QVERIFY(QFileInfo(places.dir.filePath("new")).isDir()); // the parent the user chose stays
        // The last report counts back to zero files and zero bytes, so the progress ends empty
        // after the rollback.
        QCOMPARE(last.files, qint64(0));
        QCOMPARE(last.bytes, qint64(0));
    }

    // target/b.mp4 is a folder, so the file b.mp4 cannot land there. The move still goes on, ends
    // Partial, and leaves only that file in the source. The pass with rename forbidden runs on
    // what the first pass left and must reach the same state.
    void takenNameStaysInSource()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("old");
        const QString target = dir.filePath("new");
        makeTree(source);
        writeFile(target + "/b.mp4/occupied", "x"); // a folder where a file would go
        for (bool renameAllowed : { true, false }) {
            LNFolderMover mover(source, target);
            mover.setRenameAllowed(renameAllowed);
            QCOMPARE(mover.run(), LNFolderMover::Partial);
            QVERIFY(QFile::exists(source + "/b.mp4"));
            QVERIFY(QFile::exists(target + "/a.mp4"));
            QVERIFY(QFile::exists(target + "/ruda_data/deep/d.mp4"));
            QVERIFY(!QFileInfo::exists(source + "/ruda_data")); // emptied folders went
        }
    }

    // A missing source, a target inside the source, and a target that contains the source each end
    // Partial. The source still holds its five files afterwards.
    void refusals()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("cache");
        makeTree(source);
        QCOMPARE(LNFolderMover(dir.filePath("missing"), dir.filePath("t")).run(), LNFolderMover::Partial);
        QCOMPARE(LNFolderMover(source, source + "/inner").run(), LNFolderMover::Partial);
        QCOMPARE(LNFolderMover(source, dir.path()).run(), LNFolderMover::Partial);
        QCOMPARE(snapshot(source).size(), 5);
    }
};

// The mover needs no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestFolderMover)
#include "tst_foldermover.moc"
