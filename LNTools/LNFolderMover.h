#pragma once
// Moves a folder tree to another place, the way a user expects of a cache move:
// one rename of the whole tree where the system allows it, otherwise file by
// file, renaming where possible and copying where not (another volume). A
// copied file is written under a temporary name, renamed into place and only
// then removed from the source, so no file is ever lost or left half-copied.
// A cancelled move is rolled back: the files already moved go back to the
// source and the target keeps nothing of the move.
// run() works on the calling thread; cancel() may be called from any thread.

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class LNFolderMover
{
public:
    // Files and bytes moved so far against the totals of the tree. Files that
    // are not moved (their name is taken in the target) stay out of the count.
    struct Progress
    {
        qint64 files = 0;
        qint64 totalFiles = 0;
        qint64 bytes = 0;
        qint64 totalBytes = 0;
    };
    // Called on the moving thread after each file and each copied chunk.
    using ProgressFn = std::function<void(const Progress&)>;

    enum Result {
        Moved = 0, // every file moved, the source is gone
        Partial = 1, // some files stayed in the source (reported in the log)
        Cancelled = 2, // rolled back: the source holds what it held before
    };

    LNFolderMover(const QString& source, const QString& target);

    // With false no file is renamed, every one is copied as between volumes.
    void setRenameAllowed(bool allowed) { m_renameAllowed = allowed; }
    void setProgress(ProgressFn progress) { m_progress = std::move(progress); }
    void cancel() { m_cancel.store(true); }

    // Moves `source` into `target`, merging into a target folder that exists
    // (a name taken there leaves that file in the source).
    Result run();

private:
    enum FileResult { FileMoved, FileLeft, FileCancelled };
    // `forward`: part of the move (cancellable, counted); else a step of the roll-back.
    FileResult moveFile(const QString& from, const QString& to, bool forward);
    FileResult copyFile(const QString& from, const QString& to, bool forward);
    void rollBack(const QStringList& createdFolders);
    void report();

    QString m_source;
    QString m_target;
    bool m_renameAllowed = true;
    ProgressFn m_progress;
    std::atomic<bool> m_cancel { false };
    Progress m_state;
    std::vector<std::pair<QString, QString>> m_moved; // from, to
    std::vector<qint64> m_movedSizes;
};
