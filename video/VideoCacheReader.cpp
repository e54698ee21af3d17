/*
 * Opens a cache file, checks its header and segment records once, and then serves plain video
 * bytes. read() copies the requested range straight from the data area after offset 4096. For each
 * segment record the range overlaps, it then deciphers only the overlapped part, in place in the
 * caller's buffer. Every later read relies on m_valid and on the records checked here.
 */
#include "video/VideoCacheReader.h"

#include <cstring>

VideoCacheReader::VideoCacheReader(const QString& path)
    : m_file(path)
{
    mbedtls_cipher_init(&m_ctx);
    if (!m_file.open(QIODevice::ReadOnly)) {
        fail(m_file.errorString());
        return;
    }
    if (!VideoCacheFormat::parseHeader(m_file.read(VideoCacheFormat::HeaderSize), &m_header)) {
        fail(QStringLiteral("short header"));
        return;
    }
    // The offset must be exactly 4096 and the file must reach the data area; otherwise m_size
    // below would be negative.
    if (m_header.offset != VideoCacheFormat::DataOffset || m_header.enccount > VideoCacheFormat::MaxSegments
        || m_file.size() < VideoCacheFormat::DataOffset) {
        fail(QStringLiteral("not a cache header"));
        return;
    }
    m_size = m_file.size() - VideoCacheFormat::DataOffset;
    // A record with rawsize 0 is an unused slot. A used record must lie wholly inside the data
    // area, with equal plain and cipher sizes and positions, because read() deciphers in place at
    // the plain offset.
    for (const cacheEncItem& r : m_header.enc) {
        if (r.rawsize == 0)
            continue;
        if (r.rawsize < 0 || r.encsize != r.rawsize || r.encstart != r.rawstart
            || r.rawstart + quint64(r.rawsize) > quint64(m_size)) {
            fail(QStringLiteral("bad segment record"));
            return;
        }
    }
    // The cipher layer wants its own set-up even though the file may hold no
    // enciphered segment; a failing set-up makes the file unreadable.
    if (!VideoCacheFormat::setupCipher(&m_ctx, MBEDTLS_DECRYPT)) {
        // setupCipher already freed the context on failure, so it is initialised again;
        // m_cipherReady stays false, so the destructor does not free it.
        mbedtls_cipher_init(&m_ctx);
        fail(QStringLiteral("cipher set-up failed"));
        return;
    }
    m_cipherReady = true;
    m_valid = true;
}

VideoCacheReader::~VideoCacheReader()
{
    if (m_cipherReady)
        mbedtls_cipher_free(&m_ctx);
}

bool VideoCacheReader::fail(const QString& why)
{
    m_error = why;
    m_valid = false;
    return false;
}

qint64 VideoCacheReader::read(qint64 pos, char* out, qint64 len)
{
    if (!m_valid || pos < 0 || len < 0)
        return -1;
    len = qMin(len, m_size - pos);
    if (len <= 0)
        return 0;
    if (!m_file.seek(VideoCacheFormat::DataOffset + pos) || m_file.read(out, len) != len)
        return -1;

    const qint64 end = pos + len;
    for (const cacheEncItem& r : m_header.enc) {
        if (r.rawsize <= 0)
            continue;
        const qint64 segStart = qint64(r.rawstart);
        const qint64 segEnd = segStart + r.rawsize;
        const qint64 from = qMax(pos, segStart);
        const qint64 to = qMin(end, segEnd);
        if (from >= to)
            continue;
        // Start at the block holding `from`; its IV is the ciphertext block before it.
        const qint64 blockOff = (from - segStart) & ~qint64(15);
        // Example: a segment at 1,000,000 and a read from 1,000,040 give blockOff 32 and
        // cipherFrom 1,000,032, and the IV is the 16 ciphertext bytes at 1,000,016.
        const qint64 cipherFrom = segStart + blockOff;
        quint8 iv[16];
        if (blockOff == 0) {
            std::memcpy(iv, r.iv.data(), 16);
            if (!m_file.seek(VideoCacheFormat::DataOffset + cipherFrom))
                return -1;
        } else if (!m_file.seek(VideoCacheFormat::DataOffset + cipherFrom - 16)
            || m_file.read(reinterpret_cast<char*>(iv), 16) != 16) {
            return -1;
        }
        // Ciphertext from the block start up to `to`: the part before `from`
        // is not in `out`, read it from the file.
        const qint64 lead = from - cipherFrom;
        // lead is at most 15 bytes. The buffer holds those leading bytes from the file, then the
        // wanted ciphertext already copied into out.
        QByteArray cipher(int(to - cipherFrom), Qt::Uninitialized);
        if (lead > 0 && m_file.read(cipher.data(), lead) != lead)
            return -1;
        std::memcpy(cipher.data() + lead, out + (from - pos), size_t(to - from));
        QByteArray plain(cipher.size(), Qt::Uninitialized);
        if (!VideoCacheFormat::cipherWithIv(&m_ctx, iv, cipher.constData(), size_t(cipher.size()), plain.data()))
            return -1;
        // Only the wanted plain bytes replace the ciphertext in out; the leading ones are dropped.
        std::memcpy(out + (from - pos), plain.constData() + lead, size_t(to - from));
    }
    return len;
}
