// The cache file's header and segment table on hostile files: the header
// parser on the bytes, and the reader (the lnfs server's) on the bytes as a
// file, reading at offsets the input chooses.
#include "FuzzSupport.h"
#include "video/VideoCacheFormat.h"
#include "video/VideoCacheReader.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::init();
    g_dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    cacheEnc header;
    VideoCacheFormat::parseHeader(bytes, &header);
    VideoCacheFormat::md5FromBytes(bytes.left(64));

    const QString path = g_dir->filePath(QStringLiteral("input.mp4"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    VideoCacheReader reader(path);
    if (!reader.isValid())
        return 0;
    const qint64 total = reader.size();
    std::vector<char> buf(size_t(qMin<qint64>(qMax<qint64>(total, 1), 1 << 20)));
    const qint64 starts[] = { 0, total / 2, total - 1, total, total + 1, -1,
        size >= 8 ? qint64(qFromLittleEndian<quint32>(data + size - 4)) : 7 };
    for (qint64 start : starts)
        reader.read(start, buf.data(), qint64(buf.size()));
    return 0;
}
