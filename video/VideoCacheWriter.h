#pragma once
// Writes one cache file while its video arrives: the data area from 4096 on,
// each planned 512 KiB segment enciphered with its own random IV as soon as it
// is complete, and the header last. Memory holds at most one segment plus the
// chunk just received.

#include "video/VideoCacheFormat.h"

#include <QFile>

class VideoCacheWriter
{
public:
    enum Failure { NoFailure, CipherFailure, WriteFailure };

    explicit VideoCacheWriter(const QString& path);
    ~VideoCacheWriter();
    VideoCacheWriter(const VideoCacheWriter&) = delete;
    VideoCacheWriter& operator=(const VideoCacheWriter&) = delete;

    // Sets up the cipher; false when the cipher layer refuses.
    bool initCipher();
    // From the header reply: the server's MD5 text (may be empty) and the video's size.
    void setServerMd5(const QString& md5);
    void planFor(qint64 videoSize, const std::function<qint64(qint64, qint64)>& randomBetween);
    // Creates/truncates the file and positions at the data area.
    bool open();
    // Takes the next received bytes.
    bool append(const QByteArray& data);
    // Writes what is left and the header, then closes. False on a write failure.
    bool finish();
    // Closes and deletes the partial file.
    void discard();

    Failure failure() const { return m_failure; }
    const cacheEnc& header() const { return encdata; }
    const QVector<quint64>& plan() const { return encstartpos; }
    QString path() const { return m_file.fileName(); }
    int bufferedBytes() const { return rawbuf.size(); }

    // 16 random bytes for a segment IV.
    static std::array<quint8, 16> randomIV();

private:
    bool writeRaw(const char* data, qint64 len);
    bool encipherNextSegment();

    QFile m_file;
    int encstep = 0; // next segment to encipher; -1 after a cipher failure
    QVector<quint64> encstartpos;
    mbedtls_cipher_context_t encctx;
    bool m_cipherReady = false;
    cacheEnc encdata;
    quint64 rawpos_write = 0;
    quint64 encpos_offset = 0;
    QByteArray rawbuf;
    Failure m_failure = NoFailure;
};
