#pragma once
// Reads the plain video bytes back out of a cache file: skips the header and
// deciphers the parts of the enciphered segments a read touches, starting at
// the 16-byte block that holds the first byte wanted (in CFB the previous
// ciphertext block is that block's IV), so a seek never deciphers a segment
// from its start. One reader per thread.

#include "video/VideoCacheFormat.h"

#include <QFile>

class VideoCacheReader
{
public:
    explicit VideoCacheReader(const QString& path);
    ~VideoCacheReader();
    VideoCacheReader(const VideoCacheReader&) = delete;
    VideoCacheReader& operator=(const VideoCacheReader&) = delete;

    // False when the file is missing or its header is not a valid cache header.
    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }
    const cacheEnc& header() const { return m_header; }
    // Number of plain video bytes.
    qint64 size() const { return m_size; }
    // Up to `len` plain bytes from `pos` into `out`; -1 on a read or cipher failure.
    qint64 read(qint64 pos, char* out, qint64 len);

private:
    bool fail(const QString& why);

    QFile m_file;
    cacheEnc m_header;
    qint64 m_size = 0;
    bool m_valid = false;
    bool m_cipherReady = false;
    QString m_error;
    mbedtls_cipher_context_t m_ctx;
};
