// The cache file format, its writer and reader, and the loopback "lnfs" server.
#include <QtTest>

#include "video/LnfsServer.h"
#include "video/VideoCacheFormat.h"
#include "video/VideoCacheReader.h"
#include "video/VideoCacheWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <httplib.h>
#include <thread>

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * 1024;
constexpr int Seg = VideoCacheFormat::SegmentSize;

// Builds `size` bytes from a generator seeded with `seed`, so the same size and seed always give
// the same content. Tests can then compare what comes back against a fresh copy. The size passes
// through int, so it must fit in an int.
QByteArray patternBytes(qint64 size, quint32 seed = 7)
{
    QByteArray b(int(size), Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

// Returns a value in the half-open range [lo, hi), so hi must be greater than lo. For example, lo
// = 5 and hi = 8 yields 5, 6 or 7. This is the same convention that the fixed lambdas in
// segmentPlan use when they return lo or hi - 1.
qint64 realRandom(qint64 lo, qint64 hi)
{
    return qint64((QRandomGenerator::global()->generate64() % quint64(hi - lo))) + lo;
}

// Writes `plain` as a cache file in chunks of `chunk` bytes.
bool writeCacheFile(const QString& path, const QByteArray& plain, int chunk, const QString& md5 = QStringLiteral("abc"))
{
    // The writer is driven in a fixed order: cipher, md5, plan, open, the appends, then finish.
    // Any step that reports failure ends the whole write with false.
    VideoCacheWriter w(path);
    if (!w.initCipher())
        return false;
    w.setServerMd5(md5);
    // The segment positions are chosen from the total size before any data arrives. This lets the
    // writer know which byte ranges to encipher as chunks stream in, whatever the chunk size.
    w.planFor(plain.size(), realRandom);
    if (!w.open())
        return false;
    // The last chunk may be shorter, because mid() returns whatever remains. Chunk sizes that do
    // not line up with segments make single appends straddle segment edges.
    for (int at = 0; at < plain.size(); at += chunk)
        if (!w.append(plain.mid(at, chunk)))
            return false;
    return w.finish();
}

} // namespace

// Qt Test cases for the segment plan, the header byte layout, the stored md5 text, and writing
// then reading cache files. They also cover URL mapping and the loopback server's path checks,
// range serving, dropped clients, folder publishing and relaying. The server is a process-wide
// instance, so each server test sets its own cache root provider before publishing.
class TestVideoCacheFile : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a plain size with the number of segments the plan must hold. Even an empty
    // file gets one segment at offset 0.
    void segmentPlan_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << qint64(0) << 1;
        QTest::newRow("300 KiB") << 300 * KiB << 1;
        QTest::newRow("exactly 1 MiB") << MiB << 1;
        QTest::newRow("1.5 MiB") << 3 * MiB / 2 << 2;
        QTest::newRow("exactly 2 MiB") << 2 * MiB << 2;
        QTest::newRow("2 MiB + 1") << 2 * MiB + 1 << 3;
        QTest::newRow("10 MiB") << 10 * MiB << 3;
    }
    void segmentPlan()
    {
        QFETCH(qint64, size);
        QFETCH(int, count);
        // The middle position is drawn at random, so many rounds are run to catch a draw that
        // breaks the bounds.
        for (int round = 0; round < 200; ++round) {
            const QVector<quint64> plan = VideoCacheFormat::planSegments(size, realRandom);
            QCOMPARE(plan.size(), count);
            QCOMPARE(plan.first(), quint64(0));
            if (count >= 2)
                QCOMPARE(plan.last(), quint64(size - Seg));
            if (count == 3) {
                // The middle segment starts after the first one ends and stays below size - 2*Seg.
                // That guarantees middle + Seg < size - Seg, the last segment's start.
                QVERIFY(plan.at(1) >= quint64(Seg));
                QVERIFY(plan.at(1) < quint64(size - 2 * Seg));
            }
        }
        // The bounds of the middle segment are reachable and never overlap.
        if (count == 3) {
            // Fixed sources that return the lowest and the highest allowed draw test both ends of
            // the middle range deterministically. At the low end the middle segment sits right
            // after the first. At the high end it still ends at or before the last segment.
            const auto lowest = VideoCacheFormat::planSegments(size, [](qint64 lo, qint64) { return lo; });
            const auto highest = VideoCacheFormat::planSegments(size, [](qint64, qint64 hi) { return hi - 1; });
            QCOMPARE(lowest.at(1), quint64(Seg));
            QVERIFY(highest.at(1) + Seg <= highest.at(2));
        }
    }

    // Pins the serialized header byte by byte. The md5 is stored as UTF-16LE units from offset 0.
    // These follow: a 64-bit size at 64, a 32-bit offset at 72, a 16-bit count at 76 and a zero
    // 16-bit word at 78. After that come 48-byte records from offset 80. 224 = 80 + 3 * 48, so
    // there is room for three records.
    void headerLayout()
    {
        cacheEnc h;
        h.md5 = QStringLiteral("rL0Y20zC+Fzt72VPzMSk2A==");
        // This value needs more than 32 bits, so any truncation of the size field shows up at
        // offset 64.
        h.filesize = 0x0102030405ULL;
        h.offset = 4096;
        h.enccount = 3;
        // Only record 1 is filled. That checks that record 0 serializes as all zeros and that
        // record 1 lands at 80 + 48.
        h.enc[1].encstart = h.enc[1].rawstart = 777777;
        h.enc[1].encsize = h.enc[1].rawsize = Seg;
        // The IV bytes 1..16 are all distinct, so the first and last bytes at r1+32 and r1+47
        // prove their order.
        for (int i = 0; i < 16; ++i)
            h.enc[1].iv[size_t(i)] = quint8(i + 1);
        const QByteArray b = VideoCacheFormat::serializeHeader(h);
        QCOMPARE(b.size(), 224);
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 0), quint16('r'));
        // The md5 text here has 24 characters, so unit 24 is the terminating NUL.
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 2 * 24), quint16(0)); // NUL after 24 units
        QCOMPARE(qFromLittleEndian<quint64>(b.constData() + 64), quint64(0x0102030405ULL));
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 72), 4096);
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 76), quint16(3));
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 78), quint16(0));
        QVERIFY(b.mid(80, 48).count('\0') == 48); // record 0 untouched
        const int r1 = 80 + 48;
        QCOMPARE(qFromLittleEndian<quint64>(b.constData() + r1), quint64(777777));
        QCOMPARE(qFromLittleEndian<quint64>(b.constData() + r1 + 8), quint64(777777));
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + r1 + 16), Seg);
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + r1 + 20), Seg);
        QCOMPARE(qFromLittleEndian<quint64>(b.constData() + r1 + 24), quint64(0));
        QCOMPARE(quint8(b.at(r1 + 32)), quint8(1));
        QCOMPARE(quint8(b.at(r1 + 47)), quint8(16));

        // The round trip through parseHeader must return the same md5, record start and IV.
        cacheEnc back;
        QVERIFY(VideoCacheFormat::parseHeader(b, &back));
        QCOMPARE(back.md5, h.md5);
        QCOMPARE(back.enc[1].rawstart, quint64(777777));
        QVERIFY(back.enc[1].iv == h.enc[1].iv);
    }

    void md5Field_data()
    {
        // keptAsIs says whether storedMd5For returns the server text unchanged. Per the rows, up
        // to 31 characters are kept, while 32 or 300 characters are mapped to different text.
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("keptAsIs");
        QTest::newRow("base64 digest") << QStringLiteral("rL0Y20zC+Fzt72VPzMSk2A==") << true;
        QTest::newRow("31 characters") << QString(31, QLatin1Char('a')) << true;
        QTest::newRow("hex digest, 32") << QStringLiteral("5d41402abc4b2a76b9719d911017c592") << false;
        QTest::newRow("very long") << QString(300, QLatin1Char('x')) << false;
    }
    void md5Field()
    {
        QFETCH(QString, server);
        QFETCH(bool, keptAsIs);
        const QString stored = VideoCacheFormat::storedMd5For(server);
        // Whatever the input, the stored text never exceeds 31 characters. That leaves room for a
        // NUL within the field.
        QVERIFY(stored.size() <= 31);
        QCOMPARE(stored == server, keptAsIs);
        cacheEnc h;
        h.md5 = stored;
        cacheEnc back;
        QVERIFY(VideoCacheFormat::parseHeader(VideoCacheFormat::serializeHeader(h), &back));
        // The lookup compares the stored text with the same mapping of the server's value.
        QCOMPARE(back.md5, VideoCacheFormat::storedMd5For(server));
        // A one-character change in the server value must give different stored text, or two
        // videos could match one cache file.
        QVERIFY(back.md5 != VideoCacheFormat::storedMd5For(server + QLatin1Char('1')));
    }

    // With no NUL in the field, md5FromBytes stops at 32 UTF-16 units, the 64 bytes before the
    // file size. It does not run on into the following fields.
    void md5WithoutNulReadsAtMost32Units()
    {
        QByteArray b(64, '\0');
        // Cycling letters A..Z means no unit is zero, so only the length limit can end the read.
        for (int i = 0; i < 32; ++i)
            qToLittleEndian<quint16>('A' + i % 26, b.data() + 2 * i);
        QCOMPARE(VideoCacheFormat::md5FromBytes(b).size(), 32);
    }

    // A 300 KiB file is written in 64 KiB chunks. The header claims one segment, yet its records
    // stay zero, and the payload after the 4096-byte header is identical to the input.
    void smallVideoIsStoredPlain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("small.mp4"));
        const QByteArray plain = patternBytes(300 * KiB);
        QVERIFY(writeCacheFile(path, plain, 65536));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        QCOMPARE(all.size(), 4096 + plain.size());
        cacheEnc h;
        QVERIFY(VideoCacheFormat::parseHeader(all, &h));
        QCOMPARE(h.enccount, quint16(1));
        QCOMPARE(all.mid(80, 144), QByteArray(144, '\0'));
        // The space between the 224-byte header and offset 4096 is zero padding, and the data
        // starts at the offset field's value.
        QCOMPARE(all.mid(224, 4096 - 224), QByteArray(4096 - 224, '\0'));
        QCOMPARE(all.mid(4096), plain);
    }

    void writeAndReadBack_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("chunk");
        // The chunk sizes vary: powers of two, 99991 (which divides no power of two), and the
        // whole file in one append. This shows the output does not depend on how the data was
        // split.
        QTest::newRow("1 MiB, 16 KiB chunks") << MiB << 16384;
        QTest::newRow("1.5 MiB, odd chunks") << 3 * MiB / 2 << 99991;
        QTest::newRow("10 MiB + 3, 64 KiB chunks") << 10 * MiB + 3 << 65536;
        QTest::newRow("3 MiB, one chunk") << 3 * MiB << int(3 * MiB);
    }
    void writeAndReadBack()
    {
        QFETCH(qint64, size);
        QFETCH(int, chunk);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.mp4"));
        const QByteArray plain = patternBytes(size);
        QVERIFY(writeCacheFile(path, plain, chunk, QStringLiteral("md5text")));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        QCOMPARE(all.size(), 4096 + plain.size());
        cacheEnc h;
        QVERIFY(VideoCacheFormat::parseHeader(all, &h));
        QCOMPARE(h.md5, QStringLiteral("md5text"));
        QCOMPARE(h.filesize, quint64(size));
        QCOMPARE(h.offset, 4096);
        // The segment count does not depend on the random draw, so a plan built from the lowest
        // draw gives the count that the header must match.
        const QVector<quint64> plan = VideoCacheFormat::planSegments(size, [](qint64 lo, qint64) { return lo; });
        QCOMPARE(int(h.enccount), plan.size());
        for (int i = 0; i < int(h.enccount); ++i) {
            const cacheEncItem& r = h.enc[size_t(i)];
            // Each segment covers Seg bytes, and its ciphertext is the same length and in the same
            // place as the plain bytes. That is why the file is always 4096 + size bytes.
            QCOMPARE(r.rawsize, Seg);
            QCOMPARE(r.encsize, Seg);
            QCOMPARE(r.encstart, r.rawstart);
            // Every record must carry an IV that is not all zero.
            QVERIFY(r.iv != decltype(r.iv) {});
            // Stored bytes of a segment are ciphertext, the rest is plain.
            QVERIFY(all.mid(4096 + int(r.rawstart), Seg) != plain.mid(int(r.rawstart), Seg));
        }
        QCOMPARE(h.enc[0].rawstart, quint64(0));
        if (h.enccount > 1)
            QCOMPARE(h.enc[h.enccount - 1].rawstart, quint64(size - Seg));

        VideoCacheReader reader(path);
        QVERIFY2(reader.isValid(), qPrintable(reader.errorString()));
        QCOMPARE(reader.size(), size);
        QByteArray back(int(size), Qt::Uninitialized);
        // A single read of the whole file must return every byte and must match the input. This
        // shows the reader deciphers each segment in place.
        QCOMPARE(reader.read(0, back.data(), size), size);
        QVERIFY(back == plain);
        // Reads starting anywhere, also inside a segment and off block boundaries.
        QRandomGenerator gen(42);
        // A fixed seed keeps the 300 random reads repeatable. Each length is between 1 and
        // min(size - pos, 700000), so no read passes the end. For example, pos = size - 1 forces
        // len = 1.
        for (int i = 0; i < 300; ++i) {
            const qint64 pos = qint64((gen.generate64() % quint64(size)));
            const qint64 len = qint64((gen.generate64() % quint64(qMin<qint64>(size - pos, 700000)))) + 1;
            QByteArray part(int(len), Qt::Uninitialized);
            QCOMPARE(reader.read(pos, part.data(), len), len);
            QVERIFY2(part == plain.mid(int(pos), int(len)), qPrintable(QStringLiteral("at %1+%2").arg(pos).arg(len)));
        }
    }

    void readerRefusesForeignFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plain.mp4"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(patternBytes(8000));
        f.close();
        // A file of 8000 plain bytes, which has no header, and a path that does not exist must
        // both leave the reader invalid.
        QVERIFY(!VideoCacheReader(path).isValid());
        QVERIFY(!VideoCacheReader(dir.filePath(QStringLiteral("missing.mp4"))).isValid());
    }

    void lnfsUrls()
    {
        // With an empty host, the lnfs path is used as it stands.
        QCOMPARE(LnfsServer::localPathOf(QUrl(QStringLiteral("lnfs:///home/u/qyt_xw_vcache/a/b.mp4"))),
            QStringLiteral("/home/u/qyt_xw_vcache/a/b.mp4"));
        QCOMPARE(LnfsServer::localPathOf(QUrl(QStringLiteral("lnfs://C:/cache/qyt_xw_vcache/a.mp4"))),
            QStringLiteral("C:/cache/qyt_xw_vcache/a.mp4"));
        // A one-letter host becomes a drive letter, giving "c:/cache/a.mp4".
        QCOMPARE(LnfsServer::localPathOf(QStringLiteral("lnfs://c/cache/a.mp4")), QStringLiteral("c:/cache/a.mp4"));
        QCOMPARE(LnfsServer::localPathOf(QStringLiteral("lnfs:///home/u/a.mp4")), QStringLiteral("/home/u/a.mp4"));
        // The lnpb scheme is mapped to http, keeping the host, port, path and query.
        QCOMPARE(LnfsServer::onlineUrlOf(QUrl(QStringLiteral("lnpb://v.example:8080/ruda_data/x.mp4?q=1"))),
            QUrl(QStringLiteral("http://v.example:8080/ruda_data/x.mp4?q=1")));
        // Percent-encoded UTF-8 in the path is decoded into the local file name.
        QCOMPARE(LnfsServer::localPathOf(QUrl(QStringLiteral("lnfs:///tmp/%E8%A7%86%E9%A2%91 1.mp4"))),
            QStringLiteral("/tmp/视频 1.mp4"));
    }

    void insideCacheRoot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("inside");
        // Only paths strictly below the root count as inside; the root itself does not. The check
        // works on whole path components, so a sibling sharing the root's prefix is outside. ".."
        // is resolved before comparing, and an empty root admits nothing.
        QTest::newRow("file below") << "/c/qyt_xw_vcache/a/b.mp4"
                                    << "/c/qyt_xw_vcache" << true;
        QTest::newRow("root with slash") << "/c/qyt_xw_vcache/a.mp4"
                                         << "/c/qyt_xw_vcache/" << true;
        QTest::newRow("root itself") << "/c/qyt_xw_vcache"
                                     << "/c/qyt_xw_vcache" << false;
        QTest::newRow("sibling prefix") << "/c/qyt_xw_vcache2/a.mp4"
                                        << "/c/qyt_xw_vcache" << false;
        QTest::newRow("dot-dot out") << "/c/qyt_xw_vcache/../a.mp4"
                                     << "/c/qyt_xw_vcache" << false;
        QTest::newRow("empty root") << "/c/a.mp4"
                                    << "" << false;
    }
    void insideCacheRoot()
    {
        QFETCH(QString, path);
        QFETCH(QString, root);
        QFETCH(bool, inside);
        QCOMPARE(LnfsServer::isInside(path, root), inside);
    }

    void lnfsServesDecipheredRanges()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("qyt_xw_vcache"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/ruda_data")));
        const QString path = root + QStringLiteral("/ruda_data/lesson.mp4");
        const qint64 size = 3 * MiB + 5;
        const QByteArray plain = patternBytes(size, 11);
        // Data of 3 MiB + 5 bytes with seed 11, so the served bytes can be compared against a
        // fresh copy.
        QVERIFY(writeCacheFile(path, plain, 65536));
        LnfsServer& server = LnfsServer::instance();
        // The server is one shared instance, so the root is set again here. Publishing is checked
        // against whatever the provider returns at the time.
        server.setCacheRootProvider([root] { return root; });
        QVERIFY(server.isListening());

        // playableUrl turns the lnfs URL into a loopback http URL that the client below requests
        // by path.
        const QUrl url = server.playableUrl(QUrl(QStringLiteral("lnfs://") + path));
        QVERIFY(url.isValid());
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        httplib::Client cli("127.0.0.1", server.port());

        // HEAD must report the plain length and announce byte ranges, without a body.
        auto head = cli.Head(url.path().toStdString().c_str());
        QVERIFY(head);
        QCOMPARE(head->status, 200);
        QCOMPARE(head->get_header_value("Content-Length"), std::to_string(size));
        QCOMPARE(head->get_header_value("Accept-Ranges"), std::string("bytes"));

        auto full = cli.Get(url.path().toStdString().c_str());
        QVERIFY(full);
        QCOMPARE(full->status, 200);
        // The full body equals the plain data, so the server deciphers the segments rather than
        // sending the stored bytes.
        QVERIFY(QByteArray::fromStdString(full->body) == plain);

        cacheEnc h;
        {
            // The reader is only used to learn where record 1 starts. It lives in its own scope so
            // it is gone before the requests.
            VideoCacheReader reader(path);
            h = reader.header();
        }
        struct Range
        {
            qint64 from, to; // to -1: open end
        };
        const qint64 mid = qint64(h.enc[1].rawstart);
        // Each range probes a segment edge. {0,0} asks for one byte. mid+17..mid+1000 lies inside
        // a segment and off block boundaries. mid-3..mid+Seg+3 has plain bytes on both sides. The
        // two open ends start inside the last segment. Seg-1..Seg crosses the end of the first
        // segment.
        const QVector<Range> ranges {
            { 0, 0 },
            { 100, 5000 },
            { mid + 17, mid + 1000 },
            { mid - 3, mid + Seg + 3 },
            { size - Seg + 1, -1 },
            { size - 10, -1 },
            { Seg - 1, Seg },
        };
        for (const Range& r : ranges) {
            // A negative `to` leaves the end blank, giving the open form "bytes=N-".
            const std::string spec = "bytes=" + std::to_string(r.from) + "-" + (r.to < 0 ? "" : std::to_string(r.to));
            auto res = cli.Get(url.path().toStdString().c_str(), { { "Range", spec } });
            QVERIFY(res);
            QCOMPARE(res->status, 206);
            // Range ends are inclusive, so 100-5000 yields 4901 bytes, and an open end means size
            // - 1.
            const qint64 last = r.to < 0 ? size - 1 : r.to;
            QCOMPARE(res->get_header_value("Content-Range"),
                "bytes " + std::to_string(r.from) + "-" + std::to_string(last) + "/" + std::to_string(size));
            QCOMPARE(res->get_header_value("Content-Length"), std::to_string(last - r.from + 1));
            QVERIFY2(
                QByteArray::fromStdString(res->body) == plain.mid(int(r.from), int(last - r.from + 1)), spec.c_str());
        }
        // Suffix form: the last n bytes.
        auto tail = cli.Get(url.path().toStdString().c_str(), { { "Range", "bytes=-700" } });
        QVERIFY(tail);
        QCOMPARE(tail->status, 206);
        QVERIFY(QByteArray::fromStdString(tail->body) == plain.right(700));
    }

    void lnfsSurvivesDroppedConnections()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        const QString path = root + QStringLiteral("/drop.mp4");
        const QByteArray plain = patternBytes(4 * MiB, 3);
        QVERIFY(writeCacheFile(path, plain, 65536));
        LnfsServer& server = LnfsServer::instance();
        server.setCacheRootProvider([root] { return root; });
        const std::string p = server.publish(path).path().toStdString();
        // Like a player that seeks: take a little of each response and hang up.
        for (int i = 0; i < 8; ++i) {
            httplib::Client cli("127.0.0.1", server.port());
            std::string got;
            const qint64 from = i * 400000;
            // The receiver returns false once 1000 bytes have arrived. That makes the client abort
            // mid-body and return no result, which is what a seeking player does.
            auto res = cli.Get(
                p.c_str(), { { "Range", "bytes=" + std::to_string(from) + "-" } }, [&](const char* data, size_t len) {
                    got.append(data, len);
                    return got.size() < 1000; // stop early
                });
            QVERIFY(!res); // cancelled by us
            // Even though the read was cut short, the first 1000 bytes from each offset i * 400000
            // must be correct.
            QVERIFY(QByteArray::fromStdString(got.substr(0, 1000)) == plain.mid(int(from), 1000));
        }
        httplib::Client cli("127.0.0.1", server.port());
        // After eight aborted transfers, a full request must still return the complete file.
        auto res = cli.Get(p.c_str());
        QVERIFY(res);
        QVERIFY(QByteArray::fromStdString(res->body) == plain);
    }

    void lnfsRefusesWhatIsNotPublishedBelowTheRoot()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("qyt_xw_vcache"));
        QVERIFY(QDir().mkpath(root));
        const QString outside = dir.filePath(QStringLiteral("secret.mp4"));
        QVERIFY(writeCacheFile(outside, patternBytes(1000), 1000));
        const QString sibling = dir.filePath(QStringLiteral("qyt_xw_vcache2/x.mp4"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("qyt_xw_vcache2"))));
        QVERIFY(writeCacheFile(sibling, patternBytes(1000), 1000));
        const QString inside = root + QStringLiteral("/ok.mp4");
        QVERIFY(writeCacheFile(inside, patternBytes(1000), 1000));
        LnfsServer& server = LnfsServer::instance();
        server.setCacheRootProvider([root] { return root; });

        // Publishing is refused, with an empty URL, for a file outside the root, for a sibling
        // folder sharing the root's prefix, and for a path that leaves the root through "..".
        QVERIFY(server.publish(outside).isEmpty());
        QVERIFY(server.publish(sibling).isEmpty());
        QVERIFY(server.publish(root + QStringLiteral("/../secret.mp4")).isEmpty());
        // The test requires that a link placed inside the root but pointing outside is refused
        // too.
        QVERIFY(QFile::link(outside, root + QStringLiteral("/link.mp4")));
        QVERIFY(server.publish(root + QStringLiteral("/link.mp4")).isEmpty());
        QVERIFY(server.playableUrl(QUrl(QStringLiteral("lnfs://") + outside)).isEmpty());

        const QUrl ok = server.publish(inside);
        QVERIFY(!ok.isEmpty());
        httplib::Client cli("127.0.0.1", server.port());
        const QString okPath = ok.path();
        // The first path component of a published URL is the server's prefix. The hostile paths
        // below reuse it with "..", an unknown id, and encoded dots. They also try a made-up
        // prefix, no prefix, and the bare root.
        const QString prefix = okPath.section(QLatin1Char('/'), 1, 1);
        const QStringList hostile {
            QStringLiteral("/") + prefix + QStringLiteral("/../secret.mp4"),
            QStringLiteral("/") + prefix + QStringLiteral("/999999/x.mp4"),
            QStringLiteral("/") + prefix + QStringLiteral("/%2e%2e/secret.mp4"),
            QStringLiteral("/0123456789abcdef0123456789abcdef/1/ok.mp4"),
            QStringLiteral("/1/ok.mp4"),
            QStringLiteral("/"),
        };
        for (const QString& h : hostile) {
            auto res = cli.Get(h.toStdString().c_str());
            QVERIFY(res);
            // The request must still get a response, and it must be 404 or 400.
            QVERIFY2(res->status == 404 || res->status == 400, qPrintable(h));
        }
        // A plain file inside the root is no cache file: not served.
        QFile plainFile(root + QStringLiteral("/plain.mp4"));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.write(patternBytes(5000));
        plainFile.close();
        // A file below the root without a cache header must get a 404 when requested.
        auto res = cli.Get(server.publish(plainFile.fileName()).path().toStdString().c_str());
        QVERIFY(res);
        QCOMPARE(res->status, 404);
    }

    void lnfsServesAPublishedFolderAndRelaysMovies()
    {
        // The stroke-order page's origin: the emulator's files, a movie relayed from the video host.
        QTemporaryDir dir;
        const QByteArray wasm = patternBytes(300 * KiB, 3);
        auto put = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        QVERIFY(put(QStringLiteral("core.wasm"), wasm));
        QVERIFY(put(QStringLiteral("ruffle.js"), "window.x = 1;"));
        QVERIFY(put(QStringLiteral(".hidden.js"), "no"));
        QVERIFY(put(QStringLiteral("sub/deep.js"), "no"));
        LnfsServer& server = LnfsServer::instance();
        // Publishing a folder that does not exist returns an empty URL.
        QVERIFY(server.publishFolder(QStringLiteral("emu"), dir.filePath(QStringLiteral("missing"))).isEmpty());
        const QUrl base = server.publishFolder(QStringLiteral("emu"), dir.path());
        QVERIFY(base.toString().endsWith(QLatin1String("/emu/")));
        QCOMPARE(base.host(), QStringLiteral("127.0.0.1"));

        httplib::Client cli("127.0.0.1", server.port());
        auto get = [&](const QString& path) { return cli.Get(path.toStdString().c_str()); };
        auto res = get(base.resolved(QUrl(QStringLiteral("core.wasm"))).path());
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(QByteArray::fromStdString(res->get_header_value("Content-Type")), QByteArray("application/wasm"));
        QCOMPARE(QByteArray::fromStdString(res->body), wasm);
        res = get(base.resolved(QUrl(QStringLiteral("ruffle.js"))).path());
        QVERIFY(res);
        QCOMPARE(QByteArray::fromStdString(res->get_header_value("Content-Type")), QByteArray("text/javascript"));
        // Only plain files directly in the published folder are served. Hidden names, subfolders,
        // "..", its encoded form and files that do not exist are refused.
        for (const QString& name : { QStringLiteral(".hidden.js"), QStringLiteral("sub/deep.js"),
                 QStringLiteral("../emu/ruffle.js"), QStringLiteral("%2e%2e/x"), QStringLiteral("nothing.js") }) {
            res = get(base.path() + name);
            QVERIFY(res);
            QVERIFY2(res->status == 404 || res->status == 400, qPrintable(name));
        }
        // The file name is valid, but the "other" name was never published, so the server answers
        // 404.
        res = get(base.path().replace(QLatin1String("/emu/"), QLatin1String("/other/")) + QStringLiteral("ruffle.js"));
        QVERIFY(res);
        QCOMPARE(res->status, 404);

        // A remote movie comes back through the loopback origin with its type.
        httplib::Server host;
        const QByteArray swf("FWS\x0a" + patternBytes(2000, 9));
        host.Get("/sz/flash/d_7.swf", [&](const httplib::Request&, httplib::Response& r) {
            r.set_content(swf.constData(), size_t(swf.size()), "application/x-shockwave-flash");
        });
        const int port = host.bind_to_any_port("127.0.0.1");
        QVERIFY(port > 0);
        std::thread hostThread([&] { host.listen_after_bind(); });
        const QUrl remote(QStringLiteral("http://127.0.0.1:%1/sz/flash/d_7.swf").arg(port));
        // relay returns a loopback URL ending in the remote file name. Relaying the same URL again
        // returns the same URL.
        const QUrl relayed = server.relay(remote);
        QVERIFY(relayed.toString().endsWith(QLatin1String("/d_7.swf")));
        QCOMPARE(relayed.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(server.relay(remote), relayed);
        res = get(relayed.path());
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(QByteArray::fromStdString(res->body), swf);
        // The remote host's content type is passed through to the relayed response.
        QCOMPARE(QByteArray::fromStdString(res->get_header_value("Content-Type")),
            QByteArray("application/x-shockwave-flash"));
        // A missing remote file is answered with 404 through the relay.
        const QUrl missing = server.relay(QUrl(QStringLiteral("http://127.0.0.1:%1/sz/flash/none.swf").arg(port)));
        res = get(missing.path());
        QVERIFY(res);
        QCOMPARE(res->status, 404);
        // stop() makes listen_after_bind return, so join() does not block.
        host.stop();
        hostThread.join();

        // Only plain http is relayed.
        QVERIFY(server.relay(QUrl(QStringLiteral("file:///etc/passwd"))).isEmpty());
        QVERIFY(server.relay(QUrl(QStringLiteral("https://example.invalid/a.swf"))).isEmpty());
        QVERIFY(server.relay(QUrl(QStringLiteral("lnfs://c/x.mp4"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVideoCacheFile)
#include "tst_videocachefile.moc"
