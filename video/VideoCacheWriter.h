#pragma once
// Writes one cache file while its video arrives: the data area from 4096 on,
// each planned 512 KiB segment enciphered with its own random IV as soon as it
// is complete, and the header last. Memory holds at most one segment plus the
// chunk just received.
//
// The bytes go to a partial file beside the cache file ("<name>.xwpart") and
// are renamed into place only once the header is written, so a killed run
// never leaves a cache file that could be played. Beside the partial file a
// small resume record ("<name>.xwpart.json": plan, IVs, bytes on disk, the
// server's validators) lets an interrupted download continue where it stopped.
// The MD5 of the plain bytes is computed as they arrive and checked against
// the server's Content-Md5 before the file is put in place.

#include "video/VideoCacheFormat.h"

#include <QCryptographicHash>
#include <QFile>

class VideoCacheWriter
{
public:
    enum Failure { NoFailure, CipherFailure, WriteFailure, Md5Mismatch };

    // What tells whether the server's file is still the one a partial file holds.
    struct Validators
    {
        QString md5; // Content-Md5, as sent
        QString etag;
        QString lastModified;
        qint64 size = 0;
        bool operator==(const Validators& o) const
        {
            return md5 == o.md5 && etag == o.etag && lastModified == o.lastModified && size == o.size;
        }
    };

    explicit VideoCacheWriter(const QString& path);
    ~VideoCacheWriter();
    VideoCacheWriter(const VideoCacheWriter&) = delete;
    VideoCacheWriter& operator=(const VideoCacheWriter&) = delete;

    static QString partPathFor(const QString& path);
    static QString resumePathFor(const QString& path);
    // Where a new resume record is written before it replaces the old one.
    static QString recordTempPathFor(const QString& path);
    // True when `path`'s partial file has a resume record that can be used;
    // removes a partial file or record that is no use to anyone.
    static bool keepOrRemoveLeftovers(const QString& path);

    // Sets up the cipher; false when the cipher layer refuses.
    bool initCipher();
    // From the header reply: the server's MD5 text (may be empty) and the video's size.
    void setServerMd5(const QString& md5);
    void setValidators(const Validators& validators);
    void planFor(qint64 videoSize, const std::function<qint64(qint64, qint64)>& randomBetween);
    // Continues a partial file whose resume record matches the validators
    // set; returns the number of video bytes already on disk, or -1 when there
    // is nothing to continue (then open() starts afresh).
    qint64 resume();
    // Creates/truncates the partial file and positions at the data area.
    bool open();
    // Takes the next received bytes.
    bool append(const QByteArray& data);
    // Writes what is left and the header, checks the MD5 and renames the file
    // into place. False on a write failure or an MD5 mismatch.
    bool finish();
    // Closes and deletes the partial file and its resume record.
    void discard();
    // Closes the partial file, keeping it and a current resume record.
    void keepForResume();

    Failure failure() const { return m_failure; }
    const cacheEnc& header() const { return encdata; }
    const QVector<quint64>& plan() const { return encstartpos; }
    QString path() const { return m_strPath; }
    int bufferedBytes() const { return rawbuf.size(); }
    // The server's MD5 and the one of the bytes received (base64), once finish() failed on them.
    QString expectedMd5() const { return m_strServerMd5; }

    // 16 random bytes for a segment IV.
    static std::array<quint8, 16> randomIV();
    // The 16-byte digest a Content-Md5 value stands for (base64 or 32 hex
    // digits); empty when the value is not a digest (nothing to check).
    static QByteArray digestOf(const QString& contentMd5);

private:
    bool writeRaw(const char* data, qint64 len);
    bool encipherNextSegment();
    bool saveResumeRecord();
    bool rehashDataOnDisk(qint64 bytes);

    QString m_strPath;
    QFile m_file; // the partial file
    int encstep = 0; // next segment to encipher; -1 after a cipher failure
    QVector<quint64> encstartpos;
    mbedtls_cipher_context_t encctx;
    bool m_cipherReady = false;
    cacheEnc encdata;
    quint64 rawpos_write = 0;
    quint64 encpos_offset = 0;
    QByteArray rawbuf;
    Failure m_failure = NoFailure;
    QString m_strServerMd5;
    Validators m_validators;
    QCryptographicHash m_md5 { QCryptographicHash::Md5 };
    quint64 m_savedAt = 0; // rawpos_write of the last resume record
};
