#pragma once
// Static helpers for files: folder sizes and moves, the QR code image file,
// and the cipher step of the video cache.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

#include <mbedtls/cipher.h>

class Toolset : public QObject
{
    Q_OBJECT

public:
    // Told about every file of a move: its old and new path and whether it moved.
    using MoveProgress = std::function<void(const QString& source, const QString& target, bool moved)>;

    // Whether `path` is `folder` or lies below it (after making both absolute).
    static bool isSameOrInside(const QString& path, const QString& folder);

    // Bytes in all files below `path`, recursively; 0 for a missing folder.
    // Symbolic links are neither counted nor followed.
    static qint64 dirSize(const QString& path);

    // Moves the tree `source` into `target` (created with its parents; an
    // existing target is removed first only with `replace`). A file that does
    // not move is skipped and the walk goes on; the emptied source is removed.
    // True only when every entry moved. Refuses a target inside the source and,
    // with `replace`, a target that holds the source.
    static bool moveFolder(const QString& source, const QString& target, const MoveProgress& progress, bool replace);

    // Writes `text` as a QR code (level High) into a size x size JPEG (quality 50)
    // with a one-module margin, creating the folder. False when nothing was written.
    static bool makeQRImage(const QString& text, const QString& filePath, int size = 300);

    // One cipher update of `len` bytes of `in` (all when -1) on a set-up context;
    // `out` becomes the output. False (and `out` untouched) for a null context,
    // a length outside `in`, or a failed update.
    static bool cipherUpdate(mbedtls_cipher_context_t* ctx, const QByteArray& in, QByteArray& out, int len = -1);
};
