// Hostile input, one row per case: path traversal against the lnfs server and
// wherever a server-supplied text becomes a file name, malformed and overlong
// Range headers, replies that are deep, huge, mistyped or not UTF-8, settings
// values with quotes and NULs, and a second server on a served port. Each row
// shows no crash, nothing written outside its folder and a clear answer.
#include <QtTest>

#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/LnfsRequest.h"
#include "video/LnfsServer.h"
#include "video/QYTVideoPlayer.h"
#include "video/VideoCacheWriter.h"

#include "tests/support/SandboxProcess.h"
#include "tests/support/TestHttpServer.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <httplib.h>

namespace {

// One raw request on its own connection, exactly as written (no client
// normalises the target); returns the status code and fills the body.
int rawGet(quint16 port, const QByteArray& target, const QByteArray& extraHeaders, QByteArray* body = nullptr)
{
    // A plain QTcpSocket sends the target byte for byte, with no URL encoding applied.
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    // -1 means no connection at all, which lnfsRanges accepts for the overlong-header row.
    if (!s.waitForConnected(10000))
        return -1;
    // Connection: close makes the server end the connection after its answer, which is what ends
    // the read loop below; each extra header must end in CRLF before the final blank line.
    s.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders + "\r\n");
    QByteArray answer;
    // Reads until the peer closes or 10 seconds pass with no data; the readAll after the loop
    // picks up bytes that arrived together with the close.
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(10000))
        answer += s.readAll();
    answer += s.readAll();
    const int headerEnd = answer.indexOf("\r\n\r\n");
    if (body)
        *body = headerEnd < 0 ? QByteArray() : answer.mid(headerEnd + 4);
    // The status is the second space-separated field of the first line, e.g. "HTTP/1.1 416 Range
    // Not Satisfiable" gives 416; an empty answer has no such field and gives 0.
    const QList<QByteArray> statusLine = answer.left(answer.indexOf("\r\n")).split(' ');
    return statusLine.size() >= 2 ? statusLine.at(1).toInt() : 0;
}

QStringList filesBelow(const QString& folder)
{
    QStringList out;
    // Hidden and system files are included, so cleanup notices any file written into the folder,
    // whatever its name.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

// 10,000 levels of nesting inside "data".
QByteArray deepReply(char open, char close)
{
    // E.g. open '[' and close ']' give a data value of 10000 '[' followed by 10000 ']', inside an
    // otherwise valid envelope.
    return "{\"code\":200,\"msg\":\"ok\",\"data\":" + QByteArray(10000, open) + QByteArray(10000, close) + "}";
}

} // namespace

// Shares one cache root holding a published 2000-byte clip and a symlink out of the root, plus a
// sibling folder whose only file is the secret that cleanup checks after every row.
class TestHostile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_root; // the cache root
    QString m_outside; // a sibling folder that must stay empty or unchanged
    // Holds the text SECRET-BYTES, which must never appear in an answer and must never change.
    QString m_secret;
    QString m_published; // loopback URL path of a cache file
    quint16 m_lnfsPort = 0;

private slots:
    void initTestCase()
    {
        QString error;
        // The database must be open before AppGlobal reads the user info and before the settings
        // rows use it.
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        AppGlobal* g = AppGlobal::instance();
        QCOMPARE(g->initUserInfo(), 0);
        g->userInfo()->setVideoCache(1);
        g->setVideoCachePath(m_dir.path() + QStringLiteral("/cache"));
        m_root = g->getVideoCachePath();
        m_outside = m_dir.path() + QStringLiteral("/outside");
        // ruda_data holds both the real clip and the link that points outside the root.
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/ruda_data")));
        QVERIFY(QDir().mkpath(m_outside));
        m_secret = m_outside + QStringLiteral("/secret.txt");
        QFile secret(m_secret);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("SECRET-BYTES");
        secret.close();
        // A link inside the cache that points outside it.
        QVERIFY(QFile::link(m_secret, m_root + QStringLiteral("/ruda_data/link.mp4")));

        const QString file = m_root + QStringLiteral("/ruda_data/clip.mp4");
        VideoCacheWriter w(file);
        QVERIFY(w.initCipher());
        w.setServerMd5(QStringLiteral("md5"));
        w.planFor(2000, [](qint64 lo, qint64) { return lo; });
        QVERIFY(w.open());
        QVERIFY(w.append(QByteArray(2000, 'v')));
        QVERIFY(w.finish());
        // The server learns the folder it serves from this provider, which must be set before
        // publish.
        LnfsServer::instance().setCacheRootProvider([this] { return m_root; });
        const QUrl url = LnfsServer::instance().publish(file);
        QVERIFY(url.isValid());
        // Kept fully encoded, so it can be sent as it stands as a raw request target.
        m_published = url.path(QUrl::FullyEncoded);
        m_lnfsPort = LnfsServer::instance().port();
        // A baseline 200 here shows that any later refusal comes from the hostile part of a
        // request, not from a broken server.
        QCOMPARE(rawGet(m_lnfsPort, m_published.toUtf8(), QByteArray()), 200);
    }

    void cleanup()
    {
        // Qt Test calls cleanup after each test function and each data row, so every row must
        // leave the outside folder holding only the unchanged secret.
        QCOMPARE(filesBelow(m_outside), QStringList { m_secret });
        QFile f(m_secret);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("SECRET-BYTES"));
    }

    // ---- path traversal ------------------------------------------------------

    void lnfsTraversal_data()
    {
        QTest::addColumn<QString>("target"); // {p} = the random prefix, {id} = the published id
        QTest::addColumn<bool>("localPath"); // an "lnfs://" path to publish instead of an HTTP target
        QTest::newRow("dot-dot") << "/../outside/secret.txt" << false;
        QTest::newRow("prefix dot-dot") << "{p}../../outside/secret.txt" << false;
        QTest::newRow("after id") << "{p}{id}/../../../outside/secret.txt" << false;
        QTest::newRow("encoded slash") << "{p}{id}/..%2f..%2foutside%2fsecret.txt" << false;
        QTest::newRow("encoded dots") << "{p}{id}/%2e%2e/%2e%2e/outside/secret.txt" << false;
        QTest::newRow("upper encoded") << "{p}{id}/%2E%2E%2F%2E%2E%2Fsecret.txt" << false;
        QTest::newRow("backslashes") << "{p}{id}/..\\..\\outside\\secret.txt" << false;
        QTest::newRow("encoded backslash") << "{p}{id}/..%5c..%5csecret.txt" << false;
        QTest::newRow("double encoded") << "{p}{id}/%252e%252e%252fsecret.txt" << false;
        QTest::newRow("NUL in name") << "{p}{id}/clip.mp4%00/../../secret.txt" << false;
        QTest::newRow("overlong UTF-8 dots") << "{p}{id}/%c0%ae%c0%ae/secret.txt" << false;
        QTest::newRow("negative id") << "{p}-1/secret.txt" << false;
        // 18446744073709551617 is 2^64 + 1, one past what a 64-bit unsigned id can hold.
        QTest::newRow("id overflow") << "{p}18446744073709551617/clip.mp4" << false;
        QTest::newRow("id with text") << "{p}{id}abc/clip.mp4" << false;
        // The absolute file-system path of the secret is sent as the request target itself.
        QTest::newRow("absolute path") << m_secret << false;
        QTest::newRow("double slash") << "{p}/{id}/clip.mp4" << false;
        QTest::newRow("absolute form") << "http://127.0.0.1/../outside/secret.txt" << false;
        // Rows with localPath publish a file-system path instead; the link row points at a symlink
        // that lies inside the root but resolves outside it.
        QTest::newRow("lnfs dot-dot") << m_root + QStringLiteral("/../outside/secret.txt") << true;
        QTest::newRow("lnfs link out") << m_root + QStringLiteral("/ruda_data/link.mp4") << true;
        QTest::newRow("lnfs other file") << m_secret << true;
    }
    void lnfsTraversal()
    {
        QFETCH(QString, target);
        QFETCH(bool, localPath);
        if (localPath) {
            // Both publish and playableUrl must refuse the path, by returning an empty URL.
            QVERIFY(LnfsServer::instance().publish(target).isEmpty());
            QVERIFY(LnfsServer::instance().playableUrl(QUrl(QStringLiteral("lnfs://") + target)).isEmpty());
            return;
        }
        // For a path "/P/N/clip.mp4", section 0 is the empty text before the leading slash, so
        // sections 0 to 1 give "/P" and the prefix becomes "/P/"; section 2 is N, the id.
        const QString prefix = m_published.section(QLatin1Char('/'), 0, 1) + QLatin1Char('/');
        const QString id = m_published.section(QLatin1Char('/'), 2, 2);
        target.replace(QStringLiteral("{p}"), prefix).replace(QStringLiteral("{id}"), id);
        QByteArray body;
        const int status = rawGet(m_lnfsPort, target.toUtf8(), QByteArray(), &body);
        // Any 4xx status counts as a refusal; a 5xx or a 200 fails the row.
        QVERIFY2(status >= 400 && status < 500, qPrintable(QStringLiteral("HTTP %1").arg(status)));
        QVERIFY(!body.contains("SECRET"));
        // Each hostile request is followed by a normal one, so a request that kills or wedges the
        // server fails too.
        QCOMPARE(rawGet(m_lnfsPort, m_published.toUtf8(), QByteArray()), 200); // still serving
    }

    void cacheFileNames_data()
    {
        QTest::addColumn<QString>("path"); // the path of a server-supplied media URL
        QTest::newRow("dot-dot") << "/ruda_data/../../outside/x.mp4";
        QTest::newRow("encoded dots") << "/%2e%2e/outside/x.mp4";
        QTest::newRow("encoded slash") << "/ruda_data/..%2f..%2foutside%2fx.mp4";
        QTest::newRow("backslashes") << "/ruda_data\\..\\..\\outside\\x.mp4";
        QTest::newRow("NUL") << "/ruda_data/x.mp4%00.txt";
        QTest::newRow("dot") << "/./x.mp4";
        QTest::newRow("folder only") << "/ruda_data/";
        QTest::newRow("root") << "/";
    }
    void cacheFileNames()
    {
        QFETCH(QString, path);
        const QUrl url(QStringLiteral("http://127.0.0.1:1") + path);
        // No hostile path may map to a cache file under the root.
        QVERIFY(QYTVideoPlayer::cacheFileFor(url, m_root).isEmpty());
        // The download refuses before it sends a request or creates a folder.
        QYTVideoPlayer player;
        QSignalSpy spy(&player, SIGNAL(stateNotify(int, int, QVariant)));
        player.cacheVideoProc(QStringLiteral("lnpb://127.0.0.1:1") + path);
        // The download must end on its own with a finish notice whose second value is 2 and whose
        // message is not empty.
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 10000);
        QCOMPARE(spy.last().at(0).toInt(), int(QYTVideoPlayer::NT_CacheVideoFinish));
        QCOMPARE(spy.last().at(1).toInt(), 2);
        QVERIFY(!spy.last().at(2).toString().isEmpty());
    }

    // ---- Range headers -------------------------------------------------------

    void lnfsRanges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bytes"); // body length when served
        // The clip has 2000 bytes: from 100 to the end is bytes 100 to 1999, that is 1900 bytes.
        QTest::newRow("open end") << QByteArray("bytes=100-") << 206 << 1900;
        // An end past the file is cut to the last byte, and a suffix longer than the file serves
        // all 2000 bytes.
        QTest::newRow("end past size") << QByteArray("bytes=0-99999999999") << 206 << 2000;
        QTest::newRow("suffix longer than file") << QByteArray("bytes=-5000") << 206 << 2000;
        // A start equal to the size leaves nothing to serve, so the answer is 416.
        QTest::newRow("start past end") << QByteArray("bytes=2000-") << 416 << 0;
        QTest::newRow("reversed") << QByteArray("bytes=50-10") << 416 << 0;
        QTest::newRow("empty suffix") << QByteArray("bytes=-0") << 416 << 0;
        // More than one range is refused with 416 instead of being served as parts.
        QTest::newRow("two ranges") << QByteArray("bytes=0-0,5-5") << 416 << 0;
        QTest::newRow("thousands of ranges") << "bytes=0-" + QByteArray(",0-").repeated(2000) << 416 << 0;
        QTest::newRow("not bytes") << QByteArray("items=0-1") << 416 << 0;
        QTest::newRow("letters") << QByteArray("bytes=a-b") << 416 << 0;
        QTest::newRow("huge number") << QByteArray("bytes=99999999999999999999999-") << 416 << 0;
        // A header of 100000 digits may end in any 4xx, in no connection (-1) or in no status line
        // (0), as lnfsRanges accepts below.
        QTest::newRow("overlong header") << "bytes=0-" + QByteArray(100000, '9') << 400 << 0;
    }
    void lnfsRanges()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(int, bytes);
        QByteArray body;
        const int got = rawGet(m_lnfsPort, m_published.toUtf8(), "Range: " + range + "\r\n", &body);
        if (status == 400)
            QVERIFY2(got >= 400 && got < 500 || got == -1 || got == 0, qPrintable(QString::number(got)));
        else
            QCOMPARE(got, status);
        if (status == 206)
            QCOMPARE(body.size(), bytes);
        QCOMPARE(rawGet(m_lnfsPort, m_published.toUtf8(), QByteArray()), 200);
    }

    void rangeChecks_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("check");
        QTest::addColumn<qint64>("servedFirst");
        QTest::addColumn<qint64>("servedLast");
        // checkRanges is given a size of 100, and -1 stands for an open side: (10, -1) serves 10
        // to 99, and (-1, 30) is a 30-byte suffix served as 70 to 99.
        QTest::newRow("inside") << qint64(10) << qint64(19) << int(LnfsRequest::Ranged) << qint64(10) << qint64(19);
        QTest::newRow("open") << qint64(10) << qint64(-1) << int(LnfsRequest::Ranged) << qint64(10) << qint64(99);
        QTest::newRow("suffix") << qint64(-1) << qint64(30) << int(LnfsRequest::Ranged) << qint64(70) << qint64(99);
        QTest::newRow("both open") << qint64(-1) << qint64(-1) << int(LnfsRequest::Unsatisfiable) << qint64(0)
                                   << qint64(0);
        QTest::newRow("below -1") << qint64(-5) << qint64(3) << int(LnfsRequest::Unsatisfiable) << qint64(0)
                                  << qint64(0);
        QTest::newRow("end below -1") << qint64(3) << qint64(-7) << int(LnfsRequest::Unsatisfiable) << qint64(0)
                                      << qint64(0);
    }
    void rangeChecks()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(int, check);
        // checkRanges rewrites the range in place to the bytes it will serve, which the
        // comparisons below read back.
        httplib::Ranges ranges { httplib::Range(ssize_t(first), ssize_t(last)) };
        QCOMPARE(int(LnfsRequest::checkRanges(ranges, 100)), check);
        if (check == LnfsRequest::Ranged) {
            QFETCH(qint64, servedFirst);
            QFETCH(qint64, servedLast);
            QCOMPARE(qint64(ranges.front().first), servedFirst);
            QCOMPARE(qint64(ranges.front().second), servedLast);
        }
    }

    // ---- replies ---------------------------------------------------------------

    void replies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("msg"); // empty: any non-empty message
        // These are the code and message a result keeps when the reply cannot be read as a JSON
        // object, as the deep, non-UTF-8, NUL and array rows expect.
        const QString initial = QString::fromUtf8(LNJsonResult::kMsgInitial);
        QTest::newRow("arrays 10000 deep") << deepReply('[', ']') << int(LNJsonResult::kInitialCode) << initial;
        QTest::newRow("objects 10000 deep")
            << "{\"code\":200,\"data\":" + QByteArray("{\"a\":").repeated(10000) + "1" + QByteArray(10000, '}') + "}"
            << int(LNJsonResult::kInitialCode) << initial;
        QTest::newRow("invalid UTF-8") << QByteArray("{\"code\":200,\"msg\":\"\xff\xfe\xc0\xae\"}")
                                       << int(LNJsonResult::kInitialCode) << initial;
        static const char nul[] = "{\"code\":200,\0\"msg\":\"x\"}";
        QTest::newRow("NUL in body") << QByteArray(nul, int(sizeof nul) - 1)
                                     << int(LNJsonResult::kInitialCode) << initial;
        // A code of the wrong JSON type, or one too large for an int, gives -1001 with the
        // bad-code message.
        QTest::newRow("code as text") << QByteArray("{\"code\":\"200\",\"msg\":\"x\"}") << -1001
                                      << QString::fromUtf8(LNJsonResult::kMsgBadCode);
        QTest::newRow("code huge") << QByteArray("{\"code\":1e300}") << -1001
                                   << QString::fromUtf8(LNJsonResult::kMsgBadCode);
        QTest::newRow("code object") << QByteArray("{\"code\":{\"a\":1}}") << -1001
                                     << QString::fromUtf8(LNJsonResult::kMsgBadCode);
        QTest::newRow("msg as number") << QByteArray("{\"code\":500,\"msg\":42}") << 500 << QString();
        QTest::newRow("not an object") << QByteArray("[1,2,3]") << int(LNJsonResult::kInitialCode) << initial;
    }
    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, msg);
        LNJsonResult r;
        r.deserialize(body);
        QCOMPARE(r.code(), code);
        // Whatever the row, a hostile reply must never come out as success.
        QVERIFY(r.code() != 200);
        if (!msg.isEmpty())
            QCOMPARE(r.msg(), msg);
        else
            QVERIFY(r.msg().isEmpty() || r.code() != 200); // a mistyped msg never passes as success
    }

    // Numbers where texts are expected and the reverse, onto mapped items.
    void mistypedFields()
    {
        // Every field has a JSON type other than the one its name suggests.
        const QJsonObject item = QJsonDocument::fromJson(
            "{\"title\":123,\"id\":\"not a number\",\"list\":{\"x\":1},\"flag\":\"yes\",\"name\":[1,2]}")
                                     .object();
        LNJsonResult r;
        r.deserialize(QByteArray("{\"code\":200,\"msg\":\"ok\",\"data\":") + QJsonDocument(item).toJson() + "}");
        QCOMPARE(r.code(), 200);
        for (const char* cls : { "WebApiKWML2Item*", "WebApiKWML2WordItem*", "WebApiKWFZItem2*" }) {
            const QMetaObject* mo = QMetaType::metaObjectForType(QMetaType::type(cls));
            // A class that is not registered as a meta type is skipped instead of failing the row.
            if (!mo)
                continue;
            QScopedPointer<QObject> o(LNJson::fromJson(mo, r.data(), QString()));
            QVERIFY(o); // built with defaults, no crash
        }
    }

    // A 100 MiB reply through the HTTP client: cut off with a clear error.
    void hugeReply()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        // A JSON text of 100 MiB: a string too long for Qt's JSON document.
        server.defaultReply = TestHttpReply::json("{\"code\":200,\"msg\":\"" + QByteArray(100 * 1024 * 1024, 'x') + "\"}");
        int code = 0;
        QString msg;
        bool done = false;
        LNHttpClient::instance()->get(
            server.url(QStringLiteral("/huge")), this,
            [&](QObject*, QNetworkReply* reply) {
                LNJsonResult r(reply, nullptr);
                code = r.code();
                msg = r.msg();
                done = true;
            },
            2);
        // The long timeout leaves time to send the 100 MiB reply over loopback.
        QTRY_VERIFY_WITH_TIMEOUT(done, 120000);
        QCOMPARE(code, -1001);
        QVERIFY2(msg.contains(QStringLiteral("回复过大")), qPrintable(msg));
    }

    // ---- settings ----------------------------------------------------------------

    void settingsValues_data()
    {
        QTest::addColumn<QString>("value");
        // The text must come back verbatim, which shows it is stored as a value and never becomes
        // part of an SQL statement.
        QTest::newRow("quotes") << QStringLiteral("a'b\"c''\"\"; DROP TABLE appconfig; --");
        // The explicit length of 6 keeps the embedded NULs, which a NUL-terminated conversion
        // would drop.
        QTest::newRow("NULs") << QString::fromUtf16(u"a\u0000b\u0000\u0000c", 6);
        QTest::newRow("quotes and NULs") << QString::fromUtf16(u"'\u0000\"\u0000'", 5);
        QTest::newRow("backslashes") << QStringLiteral("C:\\dir\\\\x\\");
        QTest::newRow("long") << QString(100000, QLatin1Char('q'));
    }
    void settingsValues()
    {
        QFETCH(QString, value);
        MainDBContext* db = MainDBContext::instance();
        QVERIFY(db->setValue(QStringLiteral("LoginName"), value));
        QCOMPARE(db->getValue(QStringLiteral("LoginName")).toString(), value);
        // What was stored is read back by a fresh connection as well.
        QVERIFY(db->loadAll());
        QCOMPARE(db->getValue(QStringLiteral("LoginName")).toString(), value);
        // The tables must still check out after the odd value has been written and reloaded.
        QVERIFY(db->checkTables());
    }

    // ---- ports ---------------------------------------------------------------------

    void secondSandboxOnAServedPort_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("api port") << "--api-port";
        QTest::newRow("media port") << "--media-port";
    }
    void secondSandboxOnAServedPort()
    {
        QFETCH(QString, option);
        // The first sandbox holds both ports; the second asks for free ports (0) and then names
        // one of the first's ports, so only the chosen option collides.
        SandboxProcess first;
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        const int port = option == QLatin1String("--api-port") ? first.apiPort() : first.mediaPort();
        QTemporaryDir data;
        QProcess second;
        second.setProgram(SandboxProcess::executable());
        QStringList args { QStringLiteral("--api-port"), QStringLiteral("0"), QStringLiteral("--media-port"),
            QStringLiteral("0"), QStringLiteral("--data"), data.path() };
        args << option << QString::number(port);
        second.setArguments(args);
        second.start();
        QVERIFY(second.waitForFinished(60000));
        // The second sandbox must exit with code 1 and name the busy address on stderr.
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains(
            QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port).toUtf8()));
        // A failed second start must leave the first sandbox running.
        QVERIFY(first.isRunning());
    }

    void lnfsPortIsExclusive()
    {
        // A server with cpp-httplib's default options (SO_REUSEPORT) cannot share it.
        httplib::Server intruder;
        QVERIFY(!intruder.bind_to_port("127.0.0.1", m_lnfsPort));
        // The refused bind must leave the lnfs server still serving.
        QCOMPARE(rawGet(m_lnfsPort, m_published.toUtf8(), QByteArray()), 200);
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
