/*
 * Lays out a cache file's header and sets up the cipher applied to parts of its video. The header
 * is little-endian: in its first 64 bytes up to Md5Units − 1 UTF-16 units of MD5 text padded with
 * zeros, then the filesize, offset, enccount and reserve fields, then MaxSegments records of 48
 * bytes holding two starts, two sizes, a reserved field and a 16-byte IV. setupCipher builds an
 * AES-256-CFB128 context, and cipherWithIv reruns it from each segment's own IV.
 */
#include "video/VideoCacheFormat.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cstring>

namespace {

// Both texts are fixed for the life of the format: changing either makes every
// existing cache file unreadable.
constexpr char kKeyText[] = "QingYanTang-XW-VideoCache-Key-207"; // 33 characters
constexpr char kIvText[] = "QYT-XW-VCache-IV18"; // 18 characters
static_assert(sizeof(kKeyText) - 1 == 33, "key text length");
static_assert(sizeof(kIvText) - 1 == 18, "IV text length");

QByteArray cacheKey()
{
    // The 32-byte key is the MD5 of the key text followed by the MD5 of that digest.
    const QByteArray first = QCryptographicHash::hash(QByteArray(kKeyText), QCryptographicHash::Md5);
    return first + QCryptographicHash::hash(first, QCryptographicHash::Md5);
}

QByteArray startIv()
{
    // Only the context's first IV; cipherWithIv replaces it for each segment.
    return QCryptographicHash::hash(QByteArray(kIvText), QCryptographicHash::Md5);
}

template <typename T> void put(QByteArray& b, int at, T v)
{
    qToLittleEndian<T>(v, b.data() + at);
}
template <typename T> T get(const QByteArray& b, int at)
{
    return qFromLittleEndian<T>(b.constData() + at);
}

} // namespace

QVector<quint64> VideoCacheFormat::planSegments(qint64 size, const std::function<qint64(qint64, qint64)>& randomBetween)
{
    constexpr qint64 seg = SegmentSize;
    // Starts at 0; at a point randomBetween picks from seg and size − 2·seg once size exceeds
    // 4·seg; at size − seg once it exceeds 2·seg. So 10·seg gives {0, r, 9·seg} with r from
    // randomBetween(seg, 8·seg), 3·seg gives {0, 2·seg}, and 2·seg or less just {0}.
    QVector<quint64> starts { 0 };
    if (size > 4 * seg)
        starts.append(quint64(randomBetween(seg, size - 2 * seg)));
    if (size > 2 * seg)
        starts.append(quint64(size - seg));
    return starts;
}

QByteArray VideoCacheFormat::serializeHeader(const cacheEnc& h)
{
    QByteArray b(HeaderSize, '\0');
    // Keeping at most Md5Units − 1 characters leaves a zero unit in the zero-filled buffer, which
    // md5FromBytes stops at.
    const QString md5 = h.md5.left(Md5Units - 1);
    for (int i = 0; i < md5.size(); ++i)
        put<quint16>(b, i * 2, md5.at(i).unicode());
    put<quint64>(b, 64, h.filesize);
    put<qint32>(b, 72, h.offset);
    put<quint16>(b, 76, h.enccount);
    put<quint16>(b, 78, h.reserve);
    for (int i = 0; i < MaxSegments; ++i) {
        const int at = 80 + i * 48;
        const cacheEncItem& r = h.enc[size_t(i)];
        put<quint64>(b, at, r.encstart);
        put<quint64>(b, at + 8, r.rawstart);
        put<qint32>(b, at + 16, r.encsize);
        put<qint32>(b, at + 20, r.rawsize);
        put<quint64>(b, at + 24, r.reserve);
        std::memcpy(b.data() + at + 32, r.iv.data(), 16);
    }
    return b;
}

bool VideoCacheFormat::parseHeader(const QByteArray& b, cacheEnc* h)
{
    // Only the length is checked; field values are taken as stored.
    if (b.size() < HeaderSize)
        return false;
    h->md5 = md5FromBytes(b.left(64));
    h->filesize = get<quint64>(b, 64);
    h->offset = get<qint32>(b, 72);
    h->enccount = get<quint16>(b, 76);
    h->reserve = get<quint16>(b, 78);
    for (int i = 0; i < MaxSegments; ++i) {
        const int at = 80 + i * 48;
        cacheEncItem& r = h->enc[size_t(i)];
        r.encstart = get<quint64>(b, at);
        r.rawstart = get<quint64>(b, at + 8);
        r.encsize = get<qint32>(b, at + 16);
        r.rawsize = get<qint32>(b, at + 20);
        r.reserve = get<quint64>(b, at + 24);
        std::memcpy(r.iv.data(), b.constData() + at + 32, 16);
    }
    return true;
}

QString VideoCacheFormat::md5FromBytes(const QByteArray& first64)
{
    QString text;
    const int units = qMin(Md5Units, int(first64.size() / 2));
    for (int i = 0; i < units; ++i) {
        const quint16 u = get<quint16>(first64, i * 2);
        if (u == 0)
            break;
        text.append(QChar(u));
    }
    return text;
}

QString VideoCacheFormat::storedMd5For(const QString& serverValue)
{
    // Values short enough to fit with a terminating zero are kept as they are.
    if (serverValue.size() < Md5Units)
        return serverValue;
    // "~" and 30 hex digits of the value's own MD5: still fits with its NUL.
    const QByteArray digest = QCryptographicHash::hash(serverValue.toUtf8(), QCryptographicHash::Md5).toHex();
    return QLatin1Char('~') + QString::fromLatin1(digest.left(Md5Units - 2));
}

bool VideoCacheFormat::setupCipher(mbedtls_cipher_context_t* ctx, mbedtls_operation_t operation)
{
    mbedtls_cipher_init(ctx);
    const mbedtls_cipher_info_t* info = mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CFB128);
    const QByteArray key = cacheKey();
    const QByteArray iv = startIv();
    if (!info || mbedtls_cipher_setup(ctx, info) != 0
        || mbedtls_cipher_setkey(ctx, reinterpret_cast<const unsigned char*>(key.constData()), 256, operation) != 0
        || mbedtls_cipher_set_iv(ctx, reinterpret_cast<const unsigned char*>(iv.constData()), size_t(iv.size())) != 0) {
        // On failure the context is freed here; on success the caller owns it.
        mbedtls_cipher_free(ctx);
        return false;
    }
    return true;
}

bool VideoCacheFormat::cipherWithIv(
    mbedtls_cipher_context_t* ctx, const quint8* iv, const char* in, size_t len, char* out)
{
    size_t olen = 0;
    // Setting the IV and resetting before each update makes each segment's result independent of
    // earlier ones; in CFB128 the output is as long as the input.
    return mbedtls_cipher_set_iv(ctx, iv, 16) == 0 && mbedtls_cipher_reset(ctx) == 0
        && mbedtls_cipher_update(
               ctx, reinterpret_cast<const unsigned char*>(in), len, reinterpret_cast<unsigned char*>(out), &olen)
        == 0
        && olen == len;
}
