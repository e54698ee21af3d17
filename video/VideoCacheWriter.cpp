#include "video/VideoCacheWriter.h"

#include <QRandomGenerator>
#include <cstring>

VideoCacheWriter::VideoCacheWriter(const QString& path)
    : m_file(path)
{
    mbedtls_cipher_init(&encctx);
    encdata.offset = VideoCacheFormat::DataOffset;
}

VideoCacheWriter::~VideoCacheWriter()
{
    if (m_cipherReady)
        mbedtls_cipher_free(&encctx);
}

bool VideoCacheWriter::initCipher()
{
    m_cipherReady = VideoCacheFormat::setupCipher(&encctx, MBEDTLS_ENCRYPT);
    if (!m_cipherReady)
        mbedtls_cipher_init(&encctx);
    return m_cipherReady;
}

void VideoCacheWriter::setServerMd5(const QString& md5)
{
    encdata.md5 = VideoCacheFormat::storedMd5For(md5);
}

void VideoCacheWriter::planFor(qint64 videoSize, const std::function<qint64(qint64, qint64)>& randomBetween)
{
    encdata.filesize = quint64(qMax<qint64>(0, videoSize));
    encstartpos = VideoCacheFormat::planSegments(videoSize, randomBetween);
    encdata.enccount = quint16(encstartpos.size());
}

bool VideoCacheWriter::open()
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return m_file.seek(VideoCacheFormat::DataOffset);
}

std::array<quint8, 16> VideoCacheWriter::randomIV()
{
    std::array<quint8, 16> iv;
    for (quint8& b : iv)
        b = quint8(QRandomGenerator::global()->bounded(256));
    return iv;
}

bool VideoCacheWriter::writeRaw(const char* data, qint64 len)
{
    if (len > 0 && m_file.write(data, len) != len) {
        m_failure = WriteFailure;
        return false;
    }
    return true;
}

bool VideoCacheWriter::encipherNextSegment()
{
    constexpr int seg = VideoCacheFormat::SegmentSize;
    const std::array<quint8, 16> iv = randomIV();
    QByteArray cipher(seg, Qt::Uninitialized);
    if (!m_cipherReady
        || !VideoCacheFormat::cipherWithIv(&encctx, iv.data(), rawbuf.constData(), size_t(seg), cipher.data())) {
        encstep = -1;
        m_failure = CipherFailure;
        return false;
    }
    if (!writeRaw(cipher.constData(), cipher.size()))
        return false;
    rawbuf.remove(0, seg);
    cacheEncItem& r = encdata.enc[size_t(encstep)];
    r.iv = iv;
    r.rawstart = rawpos_write;
    r.rawsize = seg;
    r.encstart = rawpos_write + encpos_offset;
    r.encsize = cipher.size();
    encpos_offset += quint64(r.encsize - r.rawsize);
    rawpos_write += quint64(seg);
    ++encstep;
    return true;
}

bool VideoCacheWriter::append(const QByteArray& data)
{
    if (m_failure != NoFailure)
        return false;
    rawbuf.append(data);
    // Loop rather than wait for the next chunk: one chunk may complete a
    // segment and reach the next one.
    while (!rawbuf.isEmpty()) {
        if (encstep < 0)
            return false;
        if (encstep >= encstartpos.size()) {
            if (!writeRaw(rawbuf.constData(), rawbuf.size()))
                return false;
            rawbuf.clear();
            return true;
        }
        const quint64 s = encstartpos.at(encstep);
        const quint64 bufEnd = rawpos_write + quint64(rawbuf.size());
        if (s >= bufEnd) {
            if (!writeRaw(rawbuf.constData(), rawbuf.size()))
                return false;
            rawpos_write = bufEnd;
            rawbuf.clear();
            return true;
        }
        if (s > rawpos_write) {
            const int lead = int(s - rawpos_write);
            if (!writeRaw(rawbuf.constData(), lead))
                return false;
            rawbuf.remove(0, lead);
            rawpos_write = s;
        }
        if (rawbuf.size() < VideoCacheFormat::SegmentSize)
            return true; // segment not complete yet
        if (!encipherNextSegment())
            return false;
    }
    return true;
}

bool VideoCacheWriter::finish()
{
    if (m_failure != NoFailure)
        return false;
    if (!writeRaw(rawbuf.constData(), rawbuf.size()))
        return false;
    rawbuf.clear();
    const QByteArray head = VideoCacheFormat::serializeHeader(encdata);
    if (!m_file.seek(0) || !writeRaw(head.constData(), head.size()) || !m_file.flush()) {
        m_failure = WriteFailure;
        return false;
    }
    m_file.close();
    return true;
}

void VideoCacheWriter::discard()
{
    m_file.close();
    if (m_file.exists())
        m_file.remove();
}
