/*
 * Implements file and encoding helpers: a path-containment test, a recursive size sum, a recursive
 * folder move with per-file progress, a QR code saved as a JPEG, and one update step of an mbedtls
 * cipher. moveFolder uses isSameOrInside to refuse a move into itself and a replacement that would
 * delete the source. It then recurses into each subfolder and removes every source folder it has
 * emptied.
 */
#include "LNTools/Toolset.h"

#include "LNTools/LNLogCategories.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <qrcodegen.hpp>

#include <exception>

bool Toolset::isSameOrInside(const QString& path, const QString& folder)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Appending '/' keeps "/data/app2" from counting as inside "/data/app". A cleaned folder that
    // still ends in '/' is a root and is used as it is.
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

qint64 Toolset::dirSize(const QString& path)
{
    qint64 total = 0;
    QDirIterator it(
        path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Symbolic links add nothing, so the size of a link's target is not counted.
        if (!info.isSymLink())
            total += info.size();
    }
    return total;
}

bool Toolset::moveFolder(const QString& source, const QString& target, const MoveProgress& progress, bool replace)
{
    const QFileInfo sourceInfo(source);
    // A symlinked folder is refused, so only a real tree is moved.
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
        return false;
    // Moving a tree into itself would chase its own tail.
    if (isSameOrInside(target, source)) {
        qCWarning(lcApp) << "moveFolder: target" << target << "lies inside" << source;
        return false;
    }
    // The isSymLink test catches a dangling link, for which exists() is false because it follows
    // the link.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (!replace)
            return false;
        // Removing a target that holds the source would destroy what is to be moved.
        if (isSameOrInside(source, target)) {
            qCWarning(lcApp) << "moveFolder: source" << source << "lies inside" << target;
            return false;
        }
        const QFileInfo targetInfo(target);
        const bool removed
            = targetInfo.isDir() && !targetInfo.isSymLink() ? QDir(target).removeRecursively() : QFile::remove(target);
        if (!removed)
            return false;
    }
    if (!QDir().mkpath(target))
        return false;

    bool allMoved = true;
    const QFileInfoList entries
        = QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            // A failed subfolder marks the whole move as failed, but the remaining entries are
            // still tried.
            if (!moveFolder(entry.filePath(), to, progress, replace))
                allMoved = false;
            continue;
        }
        // A rename where possible; across volumes QFile copies and removes.
        const bool moved = QFile::rename(entry.filePath(), to);
        if (!moved) {
            allMoved = false;
            qCWarning(lcApp) << "moveFolder: could not move" << entry.filePath() << "to" << to;
        }
        // progress is called for every entry that is not a folder, whether or not it moved.
        if (progress)
            progress(entry.filePath(), to, moved);
    }
    // The source folder is removed only when everything moved. rmdir fails on a non-empty folder,
    // so any failure leaves the source in place.
    if (allMoved && !QDir().rmdir(source))
        allMoved = false;
    return allMoved;
}

bool Toolset::makeQRImage(const QString& text, const QString& filePath, int size)
{
    if (size <= 0 || filePath.isEmpty())
        return false;
    try {
        const QByteArray utf8 = text.toUtf8();
        const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::HIGH);
        const int modules = qr.getSize();
        // Example: size 290 with 25 modules gives 290 / 27 = 10 px per module. The code spans
        // pixels 10 to 260, so the 20 px remainder stays white on the right and bottom.
        const int moduleSize = size / (modules + 2); // one module of margin on each side
        // The image is too small for one pixel per module: a 21-module code needs at least 23 px.
        if (moduleSize < 1)
            return false;
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int y = 0; y < modules; ++y) {
            for (int x = 0; x < modules; ++x) {
                if (qr.getModule(x, y))
                    painter.fillRect((x + 1) * moduleSize, (y + 1) * moduleSize, moduleSize, moduleSize, Qt::black);
            }
        }
        painter.end();
        if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
            return false;
        // The image is saved as JPEG at quality 50, whatever the extension of filePath.
        return image.save(filePath, "JPG", 50);
    } catch (const std::exception& e) {
        // Text too long for any QR version.
        qCWarning(lcApp) << "makeQRImage:" << e.what();
        return false;
    }
}

bool Toolset::cipherUpdate(mbedtls_cipher_context_t* ctx, const QByteArray& in, QByteArray& out, int len)
{
    // len -1 means the whole input; any other negative value, or one past the end, is refused.
    if (!ctx || len < -1 || len > in.size())
        return false;
    const int length = len == -1 ? in.size() : len;
    const int block = qMax(1, int(mbedtls_cipher_get_block_size(ctx)));
    // mbedtls needs room for the input plus one block, since an update can also release data
    // buffered from earlier calls.
    QByteArray output(length + block, Qt::Uninitialized);
    size_t written = 0;
    if (mbedtls_cipher_update(ctx, reinterpret_cast<const unsigned char*>(in.constData()), size_t(length),
            reinterpret_cast<unsigned char*>(output.data()), &written)
        != 0)
        return false;
    // The buffer is shrunk to what was written; a block cipher may hold back a partial block for
    // the next call.
    output.resize(int(written));
    out = output;
    return true;
}
