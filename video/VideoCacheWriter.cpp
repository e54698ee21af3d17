/*
 * Writes a cache file through a partial file and a JSON resume record. Static helpers name those
 * files and decide whether leftovers are worth keeping. An instance is configured, tries resume(),
 * falls back to open(), takes chunks through append() and ends with finish(), discard() or
 * keepForResume(). append() writes bytes outside the planned segments directly and gathers each
 * segment in rawbuf to encipher it whole. The MD5 accumulator always covers plain bytes; on resume
 * it is rebuilt from the disk.
 */
#include "video/VideoCacheWriter.h"

#include "LNTools/platform/LNPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <cstring>

namespace {

// A resume record is rewritten after this many more bytes reached the disk
// (and after every segment): what a killed run loses at most.
constexpr quint64 kResumeRecordEvery = 4 * 1024 * 1024;
constexpr int kResumeRecordVersion = 1;

QString ivText(const std::array<quint8, 16>& iv)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(iv.data()), 16).toHex());
}

bool ivFromText(const QString& text, std::array<quint8, 16>* iv)
{
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (bytes.size() != 16)
        return false;
    std::memcpy(iv->data(), bytes.constData(), 16);
    return true;
}

QJsonObject readRecord(const QString& path)
{
    QFile f(path);
    // A record above 64 KiB or of another version reads as an empty object, which every caller
    // takes as no usable record.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024)
        return QJsonObject();
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    return o.value(QStringLiteral("version")).toInt() == kResumeRecordVersion ? o : QJsonObject();
}

} // namespace

VideoCacheWriter::VideoCacheWriter(const QString& path)
    : m_strPath(path)
    , m_file(partPathFor(path))
{
    mbedtls_cipher_init(&encctx);
    encdata.offset = VideoCacheFormat::DataOffset;
}

VideoCacheWriter::~VideoCacheWriter()
{
    if (m_cipherReady)
        mbedtls_cipher_free(&encctx);
}

QString VideoCacheWriter::partPathFor(const QString& path)
{
    return path + QStringLiteral(".xwpart");
}

QString VideoCacheWriter::resumePathFor(const QString& path)
{
    return partPathFor(path) + QStringLiteral(".json");
}

QString VideoCacheWriter::recordTempPathFor(const QString& path)
{
    return resumePathFor(path) + QStringLiteral(".new");
}

bool VideoCacheWriter::keepOrRemoveLeftovers(const QString& path)
{
    const QString part = partPathFor(path);
    const QString record = resumePathFor(path);
    QFile::remove(recordTempPathFor(path)); // a record a kill left half-written
    const bool hasPart = QFileInfo::exists(part);
    const QJsonObject o = hasPart ? readRecord(record) : QJsonObject();
    const qint64 onDisk = o.value(QStringLiteral("rawpos")).toVariant().toLongLong();
    // The leftovers are kept only when the partial file exists, the record is usable and the file
    // holds the bytes the record counts. Example: rawpos 1,048,576 needs a partial file of at
    // least 1,052,672 bytes. Otherwise the partial file and the record are deleted together.
    if (hasPart && !o.isEmpty() && (onDisk == 0 || QFileInfo(part).size() >= VideoCacheFormat::DataOffset + onDisk))
        return true;
    QFile::remove(part);
    QFile::remove(record);
    return false;
}

bool VideoCacheWriter::initCipher()
{
    // setupCipher frees the context on failure, so it is initialised again while m_cipherReady is
    // false, and the destructor leaves it alone.
    m_cipherReady = VideoCacheFormat::setupCipher(&encctx, MBEDTLS_ENCRYPT);
    if (!m_cipherReady)
        mbedtls_cipher_init(&encctx);
    return m_cipherReady;
}

void VideoCacheWriter::setServerMd5(const QString& md5)
{
    m_strServerMd5 = md5;
    // The header keeps the shortened text from storedMd5For; m_strServerMd5 keeps the raw value
    // for digestOf() in finish().
    encdata.md5 = VideoCacheFormat::storedMd5For(md5);
}

void VideoCacheWriter::setValidators(const Validators& validators)
{
    m_validators = validators;
}

void VideoCacheWriter::planFor(qint64 videoSize, const std::function<qint64(qint64, qint64)>& randomBetween)
{
    encdata.filesize = quint64(qMax<qint64>(0, videoSize));
    encstartpos = VideoCacheFormat::planSegments(videoSize, randomBetween);
    encdata.enccount = quint16(encstartpos.size());
}

QByteArray VideoCacheWriter::digestOf(const QString& contentMd5)
{
    const QByteArray text = contentMd5.trimmed().toLatin1();
    // fromHex skips characters that are not hex digits, so the round trip rejects such text.
    // Upper-case digits pass because the comparison is against the lower-cased text.
    if (text.size() == 32) {
        const QByteArray hex = QByteArray::fromHex(text);
        if (hex.size() == 16 && hex.toHex() == text.toLower())
            return hex;
    }
    // 24 base64 characters ending in two padding characters carry exactly 16 bytes, and strict
    // decoding rejects malformed text.
    if (text.size() == 24 && text.endsWith("==")) {
        const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && decoded.decoded.size() == 16)
            return decoded.decoded;
    }
    return QByteArray();
}

qint64 VideoCacheWriter::resume()
{
    // Call this after setServerMd5 and setValidators: the validators are compared with the record,
    // and the header copied from encdata keeps the stored MD5 and the 4096 offset.
    const QJsonObject o = readRecord(resumePathFor(m_strPath));
    if (o.isEmpty())
        return -1;
    Validators stored;
    stored.md5 = o.value(QStringLiteral("md5")).toString();
    stored.etag = o.value(QStringLiteral("etag")).toString();
    stored.lastModified = o.value(QStringLiteral("lastModified")).toString();
    stored.size = o.value(QStringLiteral("size")).toVariant().toLongLong();
    // Without any validator a changed file could not be told apart.
    if (!(stored == m_validators) || (stored.md5.isEmpty() && stored.etag.isEmpty() && stored.lastModified.isEmpty()))
        return -1;

    QVector<quint64> plan;
    for (const QJsonValue& v : o.value(QStringLiteral("plan")).toArray())
        plan.append(quint64(v.toVariant().toLongLong()));
    // A missing encstep reads as -1 and fails the check below.
    const int step = o.value(QStringLiteral("encstep")).toInt(-1);
    const qint64 onDisk = o.value(QStringLiteral("rawpos")).toVariant().toLongLong();
    const QJsonArray records = o.value(QStringLiteral("enc")).toArray();
    // step equals plan.size() once every segment is done. Each finished segment needs a record,
    // and rawpos may not exceed the expected size.
    if (plan.isEmpty() || plan.size() > VideoCacheFormat::MaxSegments || step < 0 || step > plan.size()
        || records.size() != step || onDisk < 0 || onDisk > stored.size)
        return -1;
    cacheEnc header = encdata;
    header.filesize = quint64(stored.size);
    header.enccount = quint16(plan.size());
    header.enc = {};
    // Each finished segment is a full 512 KiB block at its planned start and must lie wholly
    // within the bytes on disk.
    for (int i = 0; i < step; ++i) {
        const QJsonObject r = records.at(i).toObject();
        cacheEncItem& item = header.enc[size_t(i)];
        item.rawstart = quint64(r.value(QStringLiteral("rawstart")).toVariant().toLongLong());
        item.encstart = item.rawstart;
        item.rawsize = item.encsize = VideoCacheFormat::SegmentSize;
        if (item.rawstart != plan.at(i) || !ivFromText(r.value(QStringLiteral("iv")).toString(), &item.iv)
            || qint64(item.rawstart) + VideoCacheFormat::SegmentSize > onDisk)
            return -1;
    }
    // Example: plan {1,000,000}, step 0 and rawpos 1,200,000 would leave segment bytes
    // unenciphered on disk, so the record is refused.
    if (step < plan.size() && qint64(plan.at(step)) < onDisk)
        return -1; // the next segment would start behind what is on disk

    // Bytes written after the last record are cut off: the file shrinks to exactly 4096 plus
    // rawpos, and writing continues from there.
    if (!m_file.open(QIODevice::ReadWrite) || m_file.size() < VideoCacheFormat::DataOffset + onDisk
        || !m_file.resize(VideoCacheFormat::DataOffset + onDisk)) {
        m_file.close();
        return -1;
    }
    encstartpos = plan;
    encstep = step;
    encdata = header;
    rawpos_write = quint64(onDisk);
    m_savedAt = rawpos_write;
    // rehashDataOnDisk moves the file position, so the seek to the end of the data must come after
    // it. A failure rolls the state back so that open() starts from zero.
    if (!rehashDataOnDisk(onDisk) || !m_file.seek(VideoCacheFormat::DataOffset + onDisk)) {
        m_file.close();
        encstep = 0;
        rawpos_write = 0;
        m_md5.reset();
        return -1;
    }
    return onDisk;
}

// The MD5 so far covers the plain bytes: decipher the finished segments.
bool VideoCacheWriter::rehashDataOnDisk(qint64 bytes)
{
    m_md5.reset();
    mbedtls_cipher_context_t dec;
    if (!VideoCacheFormat::setupCipher(&dec, MBEDTLS_DECRYPT))
        return false;
    bool ok = m_file.seek(VideoCacheFormat::DataOffset);
    qint64 pos = 0;
    int next = 0;
    QByteArray plain(VideoCacheFormat::SegmentSize, Qt::Uninitialized);
    while (ok && pos < bytes) {
        // A finished segment is read as one 512 KiB block and deciphered with its own IV, so the
        // digest sees plain bytes.
        if (next < encstep && qint64(encdata.enc[size_t(next)].rawstart) == pos) {
            const QByteArray cipher = m_file.read(VideoCacheFormat::SegmentSize);
            ok = cipher.size() == VideoCacheFormat::SegmentSize
                && VideoCacheFormat::cipherWithIv(&dec, encdata.enc[size_t(next)].iv.data(), cipher.constData(),
                    size_t(cipher.size()), plain.data());
            if (ok)
                m_md5.addData(plain.constData(), plain.size());
            pos += VideoCacheFormat::SegmentSize;
            ++next;
            continue;
        }
        // Plain bytes are read up to the next finished segment or to `bytes`, at most 1 MiB at a
        // time. An empty read means the file is shorter than expected and ends the loop with
        // failure.
        qint64 stop = bytes;
        if (next < encstep)
            stop = qMin<qint64>(stop, qint64(encdata.enc[size_t(next)].rawstart));
        const QByteArray chunk = m_file.read(qMin<qint64>(stop - pos, 1024 * 1024));
        ok = !chunk.isEmpty();
        m_md5.addData(chunk);
        pos += chunk.size();
    }
    mbedtls_cipher_free(&dec);
    return ok;
}

bool VideoCacheWriter::open()
{
    if (m_file.isOpen())
        m_file.close();
    // Starting afresh makes any old record useless. The state reset mirrors what resume() would
    // otherwise have restored.
    QFile::remove(resumePathFor(m_strPath));
    encstep = 0;
    encdata.enc = {};
    rawpos_write = 0;
    encpos_offset = 0;
    rawbuf.clear();
    m_md5.reset();
    // The header area before 4096 is written only by finish().
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !m_file.seek(VideoCacheFormat::DataOffset))
        return false;
    // From the start a partial file has its record: a lookup meanwhile keeps it.
    saveResumeRecord();
    return m_failure == NoFailure;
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
        // encstep -1 makes the append loop return false on its next round.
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
    // encsize equals rawsize, so encpos_offset stays 0 and encstart equals rawstart, which the
    // reader requires.
    r.encstart = rawpos_write + encpos_offset;
    r.encsize = cipher.size();
    encpos_offset += quint64(r.encsize - r.rawsize);
    rawpos_write += quint64(seg);
    ++encstep;
    // Each completed segment rewrites the record, so the IV of ciphertext on disk is kept.
    return saveResumeRecord();
}

bool VideoCacheWriter::saveResumeRecord()
{
    // Only what has reached the file counts: flush first.
    if (!m_file.flush()) {
        m_failure = WriteFailure;
        return false;
    }
    // Only finished segments (below encstep) are recorded; the whole plan is saved so that
    // resume() can check the next start.
    QJsonArray plan, records;
    for (quint64 p : encstartpos)
        plan.append(qint64(p));
    for (int i = 0; i < encstep; ++i) {
        const cacheEncItem& r = encdata.enc[size_t(i)];
        records.append(QJsonObject { { QStringLiteral("rawstart"), qint64(r.rawstart) },
            { QStringLiteral("iv"), ivText(r.iv) } });
    }
    const QJsonObject o { { QStringLiteral("version"), kResumeRecordVersion },
        { QStringLiteral("md5"), m_validators.md5 }, { QStringLiteral("etag"), m_validators.etag },
        { QStringLiteral("lastModified"), m_validators.lastModified },
        { QStringLiteral("size"), m_validators.size }, { QStringLiteral("plan"), plan },
        { QStringLiteral("encstep"), encstep }, { QStringLiteral("rawpos"), qint64(rawpos_write) },
        { QStringLiteral("enc"), records } };
    // Written aside and renamed: a kill leaves the old record or the new one.
    // Not synced to the disk (QSaveFile would): on ext4 that sync also pushes
    // out every byte of the partial file written so far, which held the
    // download to the disk's speed. The partial file is not synced either; a
    // record ahead of its data after a power cut ends in the MD5 check.
    const QString record = resumePathFor(m_strPath);
    QFile f(recordTempPathFor(m_strPath));
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Compact);
    const bool written = f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.flush();
    f.close();
    // m_savedAt advances only when the new record replaced the old one, so after a failure the
    // next append past the threshold tries again.
    if (written && LNPlatform::replaceFile(f.fileName().toStdString(), record.toStdString()))
        m_savedAt = rawpos_write;
    else
        f.remove();
    return true; // a missing record only costs the resume, not the download
}

bool VideoCacheWriter::append(const QByteArray& data)
{
    if (m_failure != NoFailure)
        return false;
    // The digest takes the bytes before any enciphering, so it can match the server's MD5 of the
    // video.
    m_md5.addData(data);
    // Bytes outside the planned segments go to the file straight from the
    // chunk; only a segment is gathered, since it is enciphered whole. Loop:
    // one chunk may complete a segment and reach the next one.
    const char* at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        if (encstep < 0)
            return false;
        if (rawbuf.isEmpty()) {
            qint64 direct = left;
            // Example: next segment at 600,000, rawpos 0 and a chunk of 700,000: 600,000 bytes go
            // straight to the file, then 100,000 start the segment in rawbuf.
            if (encstep < encstartpos.size())
                direct = qMin<qint64>(left, qint64(encstartpos.at(encstep) - rawpos_write));
            if (direct > 0) {
                if (!writeRaw(at, direct))
                    return false;
                rawpos_write += quint64(direct);
                at += direct;
                left -= direct;
                continue;
            }
            rawbuf.reserve(VideoCacheFormat::SegmentSize);
        }
        const int take = int(qMin<qint64>(left, VideoCacheFormat::SegmentSize - rawbuf.size()));
        rawbuf.append(at, take);
        at += take;
        left -= take;
        if (rawbuf.size() < VideoCacheFormat::SegmentSize)
            return true; // segment not complete yet
        if (!encipherNextSegment())
            return false;
    }
    // Example: with the last record at 8,388,608 bytes, the next one is written once rawpos
    // reaches 12,582,912.
    if (rawpos_write >= m_savedAt + kResumeRecordEvery)
        return saveResumeRecord();
    return true;
}

bool VideoCacheWriter::finish()
{
    if (m_failure != NoFailure)
        return false;
    // Bytes left in rawbuf belong to a segment the stream ended inside; they are written
    // unenciphered and no header record describes them.
    if (!writeRaw(rawbuf.constData(), rawbuf.size()))
        return false;
    rawpos_write += quint64(rawbuf.size());
    rawbuf.clear();
    const QByteArray expected = digestOf(m_strServerMd5);
    // There is no check when the server value is not a recognisable digest.
    if (!expected.isEmpty() && m_md5.result() != expected) {
        m_failure = Md5Mismatch;
        return false;
    }
    const QByteArray head = VideoCacheFormat::serializeHeader(encdata);
    // The header is written only after all the data and the MD5 check, so a partial file never
    // carries one.
    if (!m_file.seek(0) || !writeRaw(head.constData(), head.size()) || !m_file.flush()) {
        m_failure = WriteFailure;
        return false;
    }
    m_file.close();
    // Only a complete file with its header ever carries the cache file's name.
    QFile::remove(m_strPath);
    // QFile::rename does not overwrite an existing file, which is why the old cache file is
    // removed first.
    if (!QFile::rename(m_file.fileName(), m_strPath)) {
        m_failure = WriteFailure;
        return false;
    }
    QFile::remove(resumePathFor(m_strPath));
    return true;
}

void VideoCacheWriter::discard()
{
    m_file.close();
    if (m_file.exists())
        m_file.remove();
    QFile::remove(resumePathFor(m_strPath));
}

void VideoCacheWriter::keepForResume()
{
    // Bytes still waiting for their segment are not on disk: the record
    // counts only what is.
    if (m_file.isOpen() && m_failure == NoFailure)
        saveResumeRecord();
    m_file.close();
}
