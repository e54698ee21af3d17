/*
 * Builds a folder of sample media and decides which file answers a request path. prepare creates
 * the folder and takes a lock file so only one process generates at a time. It has generate make
 * each missing file, using ffmpeg for video, audio and pictures and in-process writers for the
 * animation and the zip. It then registers every file through addFile, which records its size,
 * content type and a cached MD5. resolve maps a path and query onto those registered entries by
 * prefix and extension, and returns null for anything it does not serve.
 */
#include "sandbox/SandboxMediaLibrary.h"

#include "sandbox/SandboxFlashMovie.h"
#include "sandbox/SandboxLog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>
#include <zlib.h>

namespace {

// The update package that "offschool/version" offers.
constexpr const char* kPackagePath = "/ruda_data/common/update/qyclient_2.0.8.zip";

// Ties the key that resolve looks up to a file name in the folder and the content type it is
// served with.
struct Spec
{
    const char* key;
    const char* name;
    const char* contentType;
};

// These are the files prepare always makes; generate needs a branch for each name, or its ok stays
// false and prepare fails.
const Spec kSpecs[] = {
    { "small", "small.mp4", "video/mp4" }, // below 512 KiB
    { "medium", "medium.mp4", "video/mp4" }, // about 1.5 MiB
    { "large", "large.mp4", "video/mp4" }, // about 10 MiB
    { "music", "music.mp3", "audio/mpeg" },
    { "thumb", "thumb.jpg", "image/jpeg" },
    { "page", "page.jpg", "image/jpeg" },
    { "avatar", "avatar.jpg", "image/jpeg" },
    { "homework", "homework.jpg", "image/jpeg" },
    { "picture", "picture.jpg", "image/jpeg" },
    { "icon", "icon.png", "image/png" },
    { "flash", "strokeorder.swf", "application/x-shockwave-flash" }, // animated, see SandboxFlashMovie
    { "package", "update.zip", "application/zip" },
};
// Generated only when prepare is asked for it, but registered whenever an earlier run left it on
// disk.
const Spec kHuge = { "huge", "huge.mp4", "video/mp4" }; // about 256 MiB, benchmarks only

// Returns an empty array when the file cannot be opened; a readable file gives 24 Base64
// characters for the 16-byte digest.
QByteArray md5Base64(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result().toBase64();
}

} // namespace

SandboxMediaLibrary::SandboxMediaLibrary(QString folder)
    : m_folder(std::move(folder))
{ }

// Takes the first of these paths that exists; an empty result drops every caption and glyph from
// the generated media.
QString SandboxMediaLibrary::fontFile() const
{
    const char* candidates[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
        "/usr/share/fonts/truetype/arphic/uming.ttc",
        "/usr/share/fonts/truetype/arphic/ukai.ttc",
    };
    for (const char* c : candidates) {
        if (QFileInfo::exists(QString::fromLatin1(c)))
            return QString::fromLatin1(c);
    }
    return QString();
}

bool SandboxMediaLibrary::runFfmpeg(const QStringList& args, const QString& target, QString* error)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // "-y" overwrites the output, "-nostdin" keeps ffmpeg from reading input, and the target is
    // appended last as the output file.
    ffmpeg.start(QStringLiteral("ffmpeg"),
        QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y") }
            + args + QStringList { target });
    // Only the start has a timeout; the wait for the finish has none, so an ffmpeg run that never
    // ends blocks prepare.
    if (!ffmpeg.waitForStarted(10000)) {
        *error = QStringLiteral("cannot start ffmpeg");
        return false;
    }
    ffmpeg.waitForFinished(-1);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed for %1: %2").arg(target, QString::fromLocal8Bit(ffmpeg.readAll()));
        return false;
    }
    return true;
}

bool SandboxMediaLibrary::writeFlash(const QString& target, QString* error)
{
    const QByteArray swf = SandboxFlashMovie::strokeOrder();
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(swf) != swf.size()) {
        *error = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}

bool SandboxMediaLibrary::writeUpdatePackage(const QString& target, QString* error)
{
    // A real (stored, uncompressed) zip with one text file, so that an updater
    // would find a package it can open.
    const QByteArray name("readme.txt");
    const QByteArray content = QStringLiteral("青砚堂校外版 2.0.8 更新包（沙箱示例）\n").toUtf8();
    // zlib's crc32 seeded with 0 gives the CRC written into both headers; the content is stored as
    // is, so the compressed and uncompressed sizes are equal.
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
    auto u16 = [](QByteArray& b, quint16 v) {
        char x[2];
        qToLittleEndian(v, x);
        b.append(x, 2);
    };
    auto u32 = [](QByteArray& b, quint32 v) {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    };
    QByteArray zip;
    // The local header for the single entry, followed by its name and its raw content.
    u32(zip, 0x04034b50);
    u16(zip, 10);
    u16(zip, 0x0800); // UTF-8 names
    u16(zip, 0); // stored
    u16(zip, 0);
    u16(zip, 0x5821); // 2024-01-01
    u32(zip, crc);
    u32(zip, quint32(content.size()));
    u32(zip, quint32(content.size()));
    u16(zip, quint16(name.size()));
    u16(zip, 0);
    zip.append(name);
    zip.append(content);
    // The central directory starts right after the content, and the end record needs its offset.
    const quint32 central = quint32(zip.size());
    u32(zip, 0x02014b50);
    u16(zip, 20);
    u16(zip, 10);
    u16(zip, 0x0800);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, 0x5821);
    u32(zip, crc);
    u32(zip, quint32(content.size()));
    u32(zip, quint32(content.size()));
    u16(zip, quint16(name.size()));
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, 0);
    u32(zip, 0);
    u32(zip, 0); // local header offset
    zip.append(name);
    // End record: one entry on this disk and in total, the directory's size and offset, and no
    // comment.
    const quint32 centralSize = quint32(zip.size()) - central;
    u32(zip, 0x06054b50);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, 1);
    u16(zip, 1);
    u32(zip, centralSize);
    u32(zip, central);
    u16(zip, 0);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size()) {
        *error = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}

bool SandboxMediaLibrary::generate(const QString& name, bool, QString* error)
{
    // Output goes to a ".part-" name and is renamed only on success, so prepare, which skips any
    // non-empty file, never takes a failed run for a finished one.
    const QString target = m_folder + QLatin1Char('/') + name;
    const QString temp = m_folder + QStringLiteral("/.part-") + name;
    // Removes a temporary file left by an earlier interrupted run.
    QFile::remove(temp);
    const QString font = fontFile();
    // Builds a caption filter centred horizontally at the given y; without a font it returns
    // empty, and the caller adds no filter.
    auto label = [&](const QString& text, int size, const QString& y) {
        if (font.isEmpty())
            return QString();
        return QStringLiteral("drawtext=fontfile=%1:text='%2':fontsize=%3:fontcolor=white:box=1:"
                              "boxcolor=black@0.6:x=(w-tw)/2:y=%4")
            .arg(font, text)
            .arg(size)
            .arg(y);
    };
    // Encodes a test pattern with a 440 Hz tone, and the size follows from rate times length: 8200
    // kb/s for 10 s is about 10 MiB, 1900 for 6 s about 1.4 MiB, and 300 for 4 s about 150 kB.
    auto video = [&](const QString& size, int seconds, int kbps, const QString& text) {
        QStringList filters;
        if (kbps > 400)
            filters << QStringLiteral("noise=alls=30:allf=t"); // keeps the encoder at its bitrate
        const QString l = label(text, 26, QStringLiteral("h-50"));
        if (!l.isEmpty())
            filters << l;
        QStringList args { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=s=%1:r=25:d=%2").arg(size).arg(seconds), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=%1").arg(seconds) };
        if (!filters.isEmpty())
            args << QStringLiteral("-vf") << filters.join(QLatin1Char(','));
        const QString rate = QStringLiteral("%1k").arg(kbps);
        args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
             << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
             << QStringLiteral("-b:v") << rate;
        // For the two larger videos, min, max and buffer all equal the target and CBR signalling
        // is on, so the file lands near rate times duration; the small one sets only the average.
        if (kbps > 400)
            args << QStringLiteral("-minrate") << rate << QStringLiteral("-maxrate") << rate
                 << QStringLiteral("-bufsize") << rate << QStringLiteral("-x264-params")
                 << QStringLiteral("nal-hrd=cbr");
        // "-shortest" ends the output with the shorter input, and "+faststart" puts the index
        // first so playback can start before the download ends.
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("64k")
             << QStringLiteral("-shortest") << QStringLiteral("-movflags") << QStringLiteral("+faststart")
             << QStringLiteral("-f") << QStringLiteral("mp4");
        return runFfmpeg(args, temp, error);
    };
    // Makes a one-frame still in a solid colour with optional filters; mjpeg gets fixed quality 4,
    // while png keeps its defaults.
    auto picture = [&](const QString& size, const QString& colour, const QString& extra, const QString& format) {
        QStringList args { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("color=c=%1:s=%2:d=1").arg(colour, size) };
        if (!extra.isEmpty())
            args << QStringLiteral("-vf") << extra;
        args << QStringLiteral("-frames:v") << QStringLiteral("1");
        if (format == QLatin1String("mjpeg"))
            args << QStringLiteral("-q:v") << QStringLiteral("4");
        args << QStringLiteral("-f") << QStringLiteral("image2") << QStringLiteral("-c:v") << format;
        return runFfmpeg(args, temp, error);
    };
    // Starts with a comma so it can be appended to a filter chain; the callers with no other
    // filter pass "null" first, so the chain is "null,drawtext=…" with a font and plain "null"
    // without one.
    auto glyph = [&](const QString& text, int size, const QString& colour) {
        if (font.isEmpty())
            return QString();
        return QStringLiteral(",drawtext=fontfile=%1:text='%2':fontsize=%3:fontcolor=%4:x=(w-tw)/2:y=(h-th)/2")
            .arg(font, text)
            .arg(size)
            .arg(colour);
    };

    bool ok = false;
    if (name == QLatin1String("small.mp4"))
        ok = video(QStringLiteral("320x240"), 4, 300, QStringLiteral("青砚堂 示例视频"));
    else if (name == QLatin1String("medium.mp4"))
        ok = video(QStringLiteral("640x360"), 6, 1900, QStringLiteral("青砚堂 示例视频 1.5M"));
    else if (name == QLatin1String("large.mp4"))
        ok = video(QStringLiteral("640x360"), 10, 8200, QStringLiteral("青砚堂 示例视频 10M"));
    else if (name == QLatin1String("huge.mp4")) {
        // 25 copies of the 10 MiB video joined without re-encoding: a valid
        // ~256 MiB file in a few seconds of disk I/O.
        const QString list = m_folder + QStringLiteral("/.huge-list.txt");
        // The list names large.mp4 25 times as a path relative to the list's own folder, so
        // large.mp4 must already be there; prepare appends huge after every other spec.
        QFile listFile(list);
        if (listFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            for (int i = 0; i < 25; ++i)
                listFile.write("file 'large.mp4'\n");
            listFile.close();
            ok = runFfmpeg({ QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
                               QStringLiteral("0"), QStringLiteral("-i"), list, QStringLiteral("-c"),
                               QStringLiteral("copy"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                               QStringLiteral("-f"), QStringLiteral("mp4") },
                temp, error);
            QFile::remove(list);
        } else {
            *error = QStringLiteral("cannot write %1").arg(list);
        }
    } else if (name == QLatin1String("music.mp3"))
        ok = runFfmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=f=523:d=8"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                           QStringLiteral("-b:a"), QStringLiteral("64k"), QStringLiteral("-f"), QStringLiteral("mp3") },
            temp, error);
    else if (name == QLatin1String("thumb.jpg"))
        ok = runFfmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc2=s=320x240:d=1"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                           QStringLiteral("-q:v"), QStringLiteral("5"), QStringLiteral("-f"), QStringLiteral("image2"),
                           QStringLiteral("-c:v"), QStringLiteral("mjpeg") },
            temp, error);
    else if (name == QLatin1String("page.jpg"))
        ok = picture(QStringLiteral("600x800"), QStringLiteral("0xf3e9d2"),
            QStringLiteral("drawgrid=w=150:h=150:t=2:c=0xb03030@0.8")
                + glyph(QStringLiteral("永"), 120, QStringLiteral("black")),
            QStringLiteral("mjpeg"));
    else if (name == QLatin1String("avatar.jpg"))
        ok = picture(QStringLiteral("128x128"), QStringLiteral("0x45b77c"),
            QStringLiteral("null") + glyph(QStringLiteral("学"), 64, QStringLiteral("white")), QStringLiteral("mjpeg"));
    else if (name == QLatin1String("homework.jpg"))
        ok = picture(QStringLiteral("800x600"), QStringLiteral("white"),
            QStringLiteral("drawgrid=w=100:h=100:t=2:c=0x2bc0b2@0.8")
                + glyph(QStringLiteral("天地人"), 96, QStringLiteral("black")),
            QStringLiteral("mjpeg"));
    else if (name == QLatin1String("picture.jpg"))
        ok = picture(QStringLiteral("400x300"), QStringLiteral("0x428cab"),
            QStringLiteral("null") + glyph(QStringLiteral("青砚堂"), 64, QStringLiteral("white")),
            QStringLiteral("mjpeg"));
    else if (name == QLatin1String("icon.png"))
        ok = picture(QStringLiteral("96x96"), QStringLiteral("0x2bc0b2"),
            QStringLiteral("null") + glyph(QStringLiteral("笔"), 56, QStringLiteral("white")), QStringLiteral("png"));
    else if (name == QLatin1String("strokeorder.swf"))
        ok = writeFlash(temp, error);
    else if (name == QLatin1String("update.zip"))
        ok = writeUpdatePackage(temp, error);
    // Also reached for a name with no branch above, which leaves ok false and error unset.
    if (!ok) {
        QFile::remove(temp);
        return false;
    }
    // The old target is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(target);
    if (!QFile::rename(temp, target)) {
        *error = QStringLiteral("cannot rename %1").arg(temp);
        return false;
    }
    return true;
}

void SandboxMediaLibrary::addFile(const QString& key, const QString& name, const QString& contentType)
{
    const QString path = m_folder + QLatin1Char('/') + name;
    File f;
    f.path = path;
    f.contentType = contentType;
    f.size = QFileInfo(path).size();
    // The digest is kept beside the file so that the 256 MiB video is hashed once.
    const QString digestFile = path + QStringLiteral(".md5");
    QFile cached(digestFile);
    // The cached digest is used only when its .md5 file is at least as new as the media file, so a
    // regenerated file is hashed again.
    if (QFileInfo(digestFile).exists() && QFileInfo(digestFile).lastModified() >= QFileInfo(path).lastModified()
        && cached.open(QIODevice::ReadOnly))
        f.md5Base64 = cached.readAll().trimmed();
    // A Base64 MD5 is always 24 characters, so an empty, truncated or missing cache is recomputed
    // and rewritten.
    if (f.md5Base64.size() != 24) {
        f.md5Base64 = md5Base64(path);
        QFile out(digestFile);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(f.md5Base64);
    }
    m_files.insert(key, f);
}

bool SandboxMediaLibrary::prepare(bool hugeVideo, QString* error)
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create %1").arg(m_folder);
        return false;
    }
    // The huge spec goes last, after large.mp4, which its concat step reads.
    QVector<Spec> specs(std::begin(kSpecs), std::end(kSpecs));
    if (hugeVideo)
        specs.append(kHuge);
    {
        // Serialises generation between processes that share the folder; the lock is released when
        // this block ends, including on the early returns.
        QLockFile lock(m_folder + QStringLiteral("/generate.lock"));
        lock.setStaleLockTime(10 * 60 * 1000); // a lock of a process that died is taken over
        if (!lock.lock()) {
            *error = QStringLiteral("cannot lock %1").arg(m_folder);
            return false;
        }
        for (const Spec& s : specs) {
            const QString name = QString::fromLatin1(s.name);
            // Any non-empty file counts as done; because of the rename in generate, a failed run
            // never leaves one under its final name.
            if (QFileInfo(m_folder + QLatin1Char('/') + name).size() > 0)
                continue;
            SandboxLog::line(QStringLiteral("media: generating %1/%2").arg(m_folder, name));
            if (!generate(name, hugeVideo, error))
                return false;
        }
        // Registration starts only after every missing file was generated, so a generation failure
        // returns before anything is registered.
        for (const Spec& s : specs)
            addFile(QString::fromLatin1(s.key), QString::fromLatin1(s.name), QString::fromLatin1(s.contentType));
    }
    // Without hugeVideo, a huge.mp4 left by an earlier run is still registered, so its fixed test
    // path resolves.
    if (!hugeVideo && QFileInfo(m_folder + QStringLiteral("/huge.mp4")).size() > 0)
        addFile(
            QString::fromLatin1(kHuge.key), QString::fromLatin1(kHuge.name), QString::fromLatin1(kHuge.contentType));
    return true;
}

// Returns a pointer into m_files, or null when the path is not served.
const SandboxMediaLibrary::File* SandboxMediaLibrary::resolve(const QString& path, const QString& query) const
{
    auto file = [this](const char* key) -> const File* {
        auto it = m_files.constFind(QString::fromLatin1(key));
        return it == m_files.constEnd() ? nullptr : &*it;
    };
    // Only these two prefixes are served, and any path containing ".." is refused before it is
    // inspected further.
    if (!path.startsWith(QLatin1String("/ruda_data/")) && !path.startsWith(QLatin1String("/sz/")))
        return nullptr;
    if (path.contains(QLatin1String("..")))
        return nullptr;
    // A query asking for a frame as JPEG gets the thumbnail whatever the path, such as a lesson
    // .mp4 with "vframe/jpg" in its query.
    if (query.contains(QLatin1String("vframe/jpg")))
        return file("thumb");
    // Extensions match in any case, but the fixed test paths and the prefixes below compare
    // against the original case.
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".mp4"))) {
        // Fixed names for the cache tests; every other lesson video maps onto
        // one of the three sizes, the same one for the same path every time.
        static const QRegularExpression fixed(
            QStringLiteral("^/ruda_data/common/test/(small|medium|large|huge)\\.mp4$"));
        const auto m = fixed.match(path);
        if (m.hasMatch())
            return file(m.captured(1).toLatin1().constData());
        // Seed 0 gives the same choice for the same path each time: h % 16 == 0 picks large, h % 4
        // == 1 medium, and anything else small. For example h = 32 is large, 5 medium and 6 small;
        // the two tests never overlap.
        const uint h = qHash(path, 0);
        if (h % 16 == 0)
            return file("large");
        if (h % 4 == 1)
            return file("medium");
        return file("small");
    }
    if (lower.endsWith(QLatin1String(".mp3")))
        return file("music");
    if (lower.endsWith(QLatin1String(".swf")))
        return file("flash");
    if (lower.endsWith(QLatin1String(".zip")))
        return path == QLatin1String(kPackagePath) ? file("package") : nullptr; // only the offered package exists
    if (lower.endsWith(QLatin1String(".png")))
        return file("icon");
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))) {
        if (path.startsWith(QLatin1String("/ruda_data/common/avatar/")))
            return file("avatar");
        if (path.startsWith(QLatin1String("/ruda_data/zuoye/")))
            return file("homework");
        // A page is a two-digit file name under "/mjmt/", such as ".../mjmt/a/03.jpg"; any other
        // name there falls through to picture.
        static const QRegularExpression page(QStringLiteral("/\\d{2}\\.jpg$"));
        if (path.contains(QLatin1String("/mjmt/")) && page.match(path).hasMatch())
            return file("page");
        return file("picture");
    }
    return nullptr;
}
