#pragma once
// The on-disk format of a cached lesson video ("qyt_xw_vcache"): a 224-byte
// header, zero padding up to 4096, then the video's bytes with at most three
// 512 KiB segments replaced by their AES-256-CFB128 ciphertext.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

#include <mbedtls/cipher.h>

struct cacheEncItem
{
    quint64 encstart = 0; // ciphertext position in the data area
    quint64 rawstart = 0; // segment position in the video (== encstart)
    qint32 encsize = 0;
    qint32 rawsize = 0; // 0: record describes no enciphered data
    quint64 reserve = 0;
    std::array<quint8, 16> iv {};
};

struct cacheEnc
{
    QString md5; // at most 31 UTF-16 units on disk (NUL-terminated)
    quint64 filesize = 0;
    qint32 offset = 0;
    quint16 enccount = 0;
    quint16 reserve = 0;
    std::array<cacheEncItem, 3> enc {};
};

class VideoCacheFormat
{
public:
    static constexpr int HeaderSize = 224;
    static constexpr int DataOffset = 4096;
    static constexpr int SegmentSize = 524288;
    static constexpr int MaxSegments = 3;
    static constexpr int Md5Units = 32;

    // Segment starts for a video of `size` bytes. `randomBetween(lo, hi)`
    // draws lo <= p < hi for the middle segment.
    static QVector<quint64> planSegments(qint64 size, const std::function<qint64(qint64, qint64)>& randomBetween);

    static QByteArray serializeHeader(const cacheEnc& header);
    // Reads a header; false when the bytes are too short.
    static bool parseHeader(const QByteArray& bytes, cacheEnc* header);
    // The stored MD5 text of the first 64 bytes: up to the first NUL, at most 32 units.
    static QString md5FromBytes(const QByteArray& first64);
    // The text stored for a server "Content-Md5" value. Values that do not fit
    // the field are kept as a fingerprint that the lookup computes the same way.
    static QString storedMd5For(const QString& serverValue);

    // Sets up an AES-256-CFB128 context with the cache key and the start IV.
    // On failure the context is freed and false returned.
    static bool setupCipher(mbedtls_cipher_context_t* ctx, mbedtls_operation_t operation);
    // Installs `iv` and runs one update over `in`; `out` gets the result.
    static bool cipherWithIv(mbedtls_cipher_context_t* ctx, const quint8* iv, const char* in, size_t len, char* out);
};
