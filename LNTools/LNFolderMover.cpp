/*
 * Moves a folder tree in run(). It first refuses a source that is not a real folder or that nests
 * with the target, then tries one rename of the whole tree. Failing that, it lists every entry,
 * recreates the folders in the target and moves each file through moveFile(), which renames it or
 * falls back to copyFile(). Each moved pair is recorded in m_moved, with its size in m_movedSizes,
 * so rollBack() can return the files in reverse order on a cancel. m_state holds the running
 * counts, which report() passes to the progress callback.
 */
#include "LNTools/LNFolderMover.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/Toolset.h"
#include "LNTools/platform/LNPlatform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// The copy buffer is 1 << 20 = 1048576 bytes (1 MiB); files are read and written one chunk at a
// time.
const qint64 kChunk = 1 << 20;

LNPlatform::RenameResult rename(const QString& from, const QString& to)
{
    // Paths are converted to the file system's local encoding before they reach the platform's
    // no-replace rename.
    return LNPlatform::renameNoReplace(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString());
}

} // namespace

// Cleaned paths have no doubled or trailing separators and no "." or "..", so the nesting checks
// and the "/"-joined paths in run() compare and build consistently.
LNFolderMover::LNFolderMover(const QString& source, const QString& target)
    : m_source(QDir::cleanPath(source))
    , m_target(QDir::cleanPath(target))
{ }

void LNFolderMover::report()
{
    if (m_progress)
        m_progress(m_state);
}

LNFolderMover::Result LNFolderMover::run()
{
    const QFileInfo sourceInfo(m_source);
    // A symlinked source, or one nested with the target, is refused before anything is touched and
    // reported as Partial with nothing moved.
    if (!sourceInfo.isDir() || sourceInfo.isSymLink() || Toolset::isSameOrInside(m_target, m_source)
        || Toolset::isSameOrInside(m_source, m_target)) {
        qCWarning(lcApp) << "folder move refused:" << m_source << "to" << m_target;
        return Partial;
    }
    // A dangling link at the target still counts as taken: exists() follows the link and reports
    // false, but isSymLink() does not follow it.
    const bool targetExisted = QFileInfo::exists(m_target) || QFileInfo(m_target).isSymLink();
    // One rename moves the whole tree at once, as `mv` does on one volume.
    if (m_renameAllowed) {
        const bool emptyTarget = targetExisted && QFileInfo(m_target).isDir()
            && QDir(m_target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // The tree is renamed only onto a free name or over an empty folder, which is removed
        // first. If the rename then fails, the walk below recreates the target with mkpath.
        if (!targetExisted || (emptyTarget && QDir().rmdir(m_target))) {
            // The target's parent must exist for the rename to land.
            QDir().mkpath(QFileInfo(m_target).path());
            if (rename(m_source, m_target) == LNPlatform::RenameOk)
                return Moved;
        }
    }

    // File by file: list the tree first so progress has its totals.
    QStringList folders;
    struct Entry
    {
        QString rel;
        qint64 size;
    };
    std::vector<Entry> files;
    QDirIterator it(
        m_source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir sourceDir(m_source);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = sourceDir.relativeFilePath(info.filePath());
        // A link to a folder is listed as a file and not descended into, so the link itself is
        // moved.
        if (info.isDir() && !info.isSymLink()) {
            folders << rel;
        } else {
            // A link counts as 0 bytes, so the total holds only the bytes that are really copied.
            const qint64 size = info.isSymLink() ? 0 : info.size();
            files.push_back({ rel, size });
            m_state.totalBytes += size;
        }
    }
    m_state.totalFiles = qint64(files.size());
    // Sorting puts every folder before its subfolders ("a" sorts before "a/b"), so the mkdir loop
    // below always finds the parent already made.
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) { return a.rel < b.rel; });
    report();

    QStringList created; // folders this move made in the target, parents first
    // Only the target itself is recorded when mkpath makes it; any parents mkpath makes above it
    // are not removed on roll-back.
    if (!QFileInfo::exists(m_target)) {
        if (!QDir().mkpath(m_target))
            return Partial;
        created << m_target;
    }
    for (const QString& rel : folders) {
        const QString path = m_target + QLatin1Char('/') + rel;
        // Folders already in the target are merged into and never recorded, so a roll-back leaves
        // them in place.
        if (QFileInfo::exists(path))
            continue;
        if (QDir().mkdir(path))
            created << path;
    }

    bool allMoved = true;
    for (const Entry& file : files) {
        // Cancel is checked here between files and inside copyFile between chunks; either way,
        // everything moved so far is returned.
        if (m_cancel.load()) {
            rollBack(created);
            return Cancelled;
        }
        const QString from = m_source + QLatin1Char('/') + file.rel;
        const QString to = m_target + QLatin1Char('/') + file.rel;
        const FileResult r = moveFile(from, to, true);
        if (r == FileCancelled) {
            rollBack(created);
            return Cancelled;
        }
        if (r == FileLeft) {
            allMoved = false;
            qCWarning(lcApp) << "folder move: could not move" << from << "to" << to;
            continue;
        }
        // Only moved files are counted and recorded; a file left behind never enters the roll-back
        // list.
        m_moved.emplace_back(from, to);
        m_movedSizes.push_back(file.size);
        ++m_state.files;
        m_state.bytes += file.size;
        report();
    }
    // Emptied source folders go, deepest first; a folder still holding a file stays.
    for (auto f = folders.crbegin(); f != folders.crend(); ++f)
        QDir().rmdir(m_source + QLatin1Char('/') + *f);
    // Source folders are removed in reverse sorted order, children before parents, and rmdir fails
    // on any folder still holding a file. The root goes only when every file moved; if its rmdir
    // fails, the result is Partial.
    if (allMoved && !QDir().rmdir(m_source))
        allMoved = false;
    return allMoved ? Moved : Partial;
}

LNFolderMover::FileResult LNFolderMover::moveFile(const QString& from, const QString& to, bool forward)
{
    // A name already taken in the target, even by a dangling link, is never overwritten.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return FileLeft;
    if (m_renameAllowed) {
        const LNPlatform::RenameResult r = rename(from, to);
        if (r == LNPlatform::RenameOk)
            return FileMoved;
        // RenameFailed leaves the file where it is; any other non-Ok result falls through to
        // copying.
        if (r == LNPlatform::RenameFailed)
            return FileLeft;
    }
    if (QFileInfo(from).isSymLink())
        return FileLeft; // a link is only renamed, never copied
    return copyFile(from, to, forward);
}

LNFolderMover::FileResult LNFolderMover::copyFile(const QString& from, const QString& to, bool forward)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return FileLeft;
    // Written under a temporary name and renamed into place on commit: the
    // target name never holds a partial file.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return FileLeft;
    qint64 copied = 0;
    // One buffer per file, left uninitialised because each read overwrites the part it uses.
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    for (;;) {
        // Only a forward copy can be cancelled; a roll-back copy always runs to its end.
        if (forward && m_cancel.load()) {
            out.cancelWriting();
            m_state.bytes -= forward ? copied : 0;
            return FileCancelled;
        }
        const qint64 n = in.read(buffer.data(), kChunk);
        // A read error or a short write abandons the temporary file and takes back the bytes this
        // copy added to the progress.
        if (n < 0 || (n > 0 && out.write(buffer.constData(), n) != n)) {
            out.cancelWriting();
            m_state.bytes -= forward ? copied : 0;
            return FileLeft;
        }
        if (n == 0)
            break;
        copied += n;
        if (forward) {
            m_state.bytes += n;
            report();
        }
    }
    // Checked again before committing, so a cancel during the last chunk still cancels, and a file
    // that appeared at the target in the meantime is not replaced by the commit.
    if ((forward && m_cancel.load()) || QFileInfo::exists(to) || !out.commit()) {
        const bool cancelled = forward && m_cancel.load();
        out.cancelWriting();
        m_state.bytes -= forward ? copied : 0;
        return cancelled ? FileCancelled : FileLeft;
    }
    in.close();
    if (!QFile::remove(from)) {
        // The source cannot go: keep it as the one copy rather than two.
        QFile::remove(to);
        m_state.bytes -= forward ? copied : 0;
        return FileLeft;
    }
    // Example: a 3 MiB file adds 1, 2 and 3 MiB to the progress as its chunks arrive. This line
    // takes those 3 MiB back, and run() then adds file.size, so the file is counted once.
    m_state.bytes -= forward ? copied : 0; // the caller counts the whole file
    return FileMoved;
}

void LNFolderMover::rollBack(const QStringList& createdFolders)
{
    // The files moved so far go back where they were; the source folders are
    // still there (they are removed only after a finished walk).
    for (std::size_t i = m_moved.size(); i-- > 0;) {
        // Walks the record backwards, newest first, with forward false, so these moves cannot be
        // cancelled and add no bytes. The counts are taken back here from the recorded sizes. A
        // file that cannot go back stays in the target and is only logged.
        const auto& pair = m_moved[i];
        if (moveFile(pair.second, pair.first, false) != FileMoved) {
            qCWarning(lcApp) << "folder move: could not move back" << pair.second << "to" << pair.first;
            continue;
        }
        --m_state.files;
        m_state.bytes -= m_movedSizes[i];
        report();
    }
    m_moved.clear();
    m_movedSizes.clear();
    // Created folders go newest first, children before parents. rmdir removes only empty ones, so
    // a folder still holding a file that could not go back remains.
    for (auto f = createdFolders.crbegin(); f != createdFolders.crend(); ++f)
        QDir().rmdir(*f);
}
