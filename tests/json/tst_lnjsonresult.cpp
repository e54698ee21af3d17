/*
 * Tests how LNJsonResult reads the server's JSON envelope of code, msg, time and data, both from
 * raw text and from a QNetworkReply that LNHttpClient delivers from a local TestHttpServer.
 * ProbeResult counts its deserializeContinue calls and records data() at that point, so each row
 * can check whether parsing went past the envelope. QSignalSpy objects on AppGlobal's tokenInvalid
 * and networkInvalid check which outcomes raise global alerts. In these tables only a 401 raises
 * tokenInvalid, and only an unresolved host raises networkInvalid. The reply tests set up the
 * server or URL for each row, post, then wait for exactly one callback.
 */
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonParam.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "tests/support/TestHttpServer.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QtTest>

namespace {

// A result class written the way every real one is.
class ProbeResult : public LNJsonResult
{
public:
    // Parses the reply at once, which is how the callbacks in replies() and the null-reply test
    // build their results.
    ProbeResult(QNetworkReply* reply, QObject* parent = nullptr)
        : LNJsonResult(parent)
    {
        // Runs in the constructor body, where the object is already a ProbeResult, so the override
        // of deserializeContinue below is the one that runs and the counters see the parse.
        deserialize(reply);
    }
    // Starts from the base's initial state; the envelope and UTF-8 tests call deserialize() on it
    // themselves.
    explicit ProbeResult(QObject* parent = nullptr)
        : LNJsonResult(parent)
    { }

    // How many times the base handed over to deserializeContinue; every parse in these tests
    // expects 0 or 1.
    int continued = 0;
    // data() as it stood at the hand-over, so a test can read the payload the subclass was given.
    QJsonValue seenData;

protected:
    // The envelope_data rows expect this call after an integer code with a data key present, even
    // a null one, except for code 401 and code -5000.
    void deserializeContinue() override
    {
        ++continued;
        seenData = data();
    }
};

// Expected message when the body has no code key, and also when the server itself sends -1000.
const QString kNoCode = QString::fromUtf8("Json 结果解析失败，无“Code”属性！");
// Expected message when code is present but not a whole number, whether as text or as 200.5.
const QString kBadCode = QString::fromUtf8("Json 结果解析失败，“Code”值格式不正确！");
// Message a fresh result holds; it is also left in place when the body is not a JSON object or
// when the code is -5000.
const QString kInitialMsg = QString::fromUtf8("服务器返回数据格式不正确！");

} // namespace

class TestLNJsonResult : public QObject
{
    Q_OBJECT
private slots:
    void initialState();
    void envelope_data();
    void envelope();
    void textIsReadAsUtf8();
    void replies_data();
    void replies();
    void plainResultFromReply();
    void nullReplyLeavesResultUntouched();
};

// A result never given a reply reports failure with CodeFailed and kInitialMsg. Used as an
// outgoing parameter, it produces an empty JSON body, an empty form and no multipart.
void TestLNJsonResult::initialState()
{
    ProbeResult result;
    QVERIFY(result.code() != 200);
    QCOMPARE(result.code(), int(LNJsonResult::CodeFailed));
    QCOMPARE(result.msg(), kInitialMsg);
    QCOMPARE(result.time(), 0);
    QVERIFY(result.data().isNull());
    QVERIFY(!result.isSuccess());
    QVERIFY(result.toJson().isEmpty());
    QVERIFY(result.toForm().isEmpty());
    QCOMPARE(result.toMultipart(), nullptr);
}

void TestLNJsonResult::envelope_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("msg");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("continued");
    QTest::addColumn<int>("tokenInvalid");
    QTest::addColumn<QByteArray>("data"); // compact JSON of data(), "null" when null

    QTest::newRow("success with data") << QByteArray(R"({"code":200,"msg":"ok","time":1600000000,"data":{"a":1}})")
                                       << 200 << "ok" << 1600000000 << 1 << 0 << QByteArray(R"({"a":1})");
    QTest::newRow("code only") << QByteArray(R"({"code":200})") << 200 << "" << 0 << 0 << 0 << QByteArray("null");
    QTest::newRow("data null still continues")
        << QByteArray(R"({"code":200,"msg":"ok","data":null})") << 200 << "ok" << 0 << 1 << 0 << QByteArray("null");
    // time is lenient: the text "17" is read as 17, while code given as text is refused in the
    // next row.
    QTest::newRow("time as text") << QByteArray(R"({"code":200,"time":"17","data":[]})") << 200 << "" << 17 << 1 << 0
                                  << QByteArray("[]");
    // Unlike time, a textual code is rejected with -1001 and kBadCode, and nothing continues even
    // though a data key is present.
    QTest::newRow("code as text") << QByteArray(R"({"code":"200","msg":"ok","data":{}})") << -1001 << kBadCode << 0 << 0
                                  << 0 << QByteArray("null");
    QTest::newRow("code fractional") << QByteArray(R"({"code":200.5,"data":{}})") << -1001 << kBadCode << 0 << 0 << 0
                                     << QByteArray("null");
    QTest::newRow("no code") << QByteArray(R"({"msg":"x"})") << -1000 << kNoCode << 0 << 0 << 0 << QByteArray("null");
    QTest::newRow("token expired") << QByteArray(R"({"code":401,"msg":"expired","time":5,"data":{}})") << 401
                                   << "expired" << 0 << 0 << 1 << QByteArray("null");
    QTest::newRow("server failure with data")
        << QByteArray(R"({"code":500,"msg":"boom","data":[1]})") << 500 << "boom" << 0 << 1 << 0 << QByteArray("[1]");
    // A non-string msg reads as empty, and code 0 is kept as given; nothing continues because
    // there is no data key.
    QTest::newRow("msg not text") << QByteArray(R"({"code":0,"msg":3})") << 0 << "" << 0 << 0 << 0
                                  << QByteArray("null");
    // A server code of -1000 comes out exactly like a missing code, message included, so the two
    // cases cannot be told apart afterwards.
    QTest::newRow("server sends -1000") << QByteArray(R"({"code":-1000,"msg":"m"})") << -1000 << kNoCode << 0 << 0 << 0
                                        << QByteArray("null");
    // -5000 keeps its number but not the server's msg, and skips deserializeContinue although data
    // is present.
    QTest::newRow("code below client codes") << QByteArray(R"({"code":-5000,"msg":"m","data":{}})") << -5000
                                             << kInitialMsg << 0 << 0 << 0 << QByteArray("null");
    // Neither a non-JSON body nor a top-level array reaches the code check: both give -1001 with
    // the initial message, not kBadCode.
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << -1001 << kInitialMsg << 0 << 0 << 0
                              << QByteArray("null");
    QTest::newRow("JSON array") << QByteArray(R"([{"code":200}])") << -1001 << kInitialMsg << 0 << 0 << 0
                                << QByteArray("null");
}

// Turns data() into bytes that can be compared with the table. Null and undefined become "null",
// objects and arrays become compact JSON, and any other value becomes "scalar", which no row
// expects.
static QByteArray compact(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return "null";
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return "scalar";
}

void TestLNJsonResult::envelope()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, msg);
    QFETCH(int, time);
    QFETCH(int, continued);
    QFETCH(int, tokenInvalid);
    QFETCH(QByteArray, data);

    // The spies exist before the result parses, so signals emitted inside deserialize() are
    // counted; a body on its own must never raise networkInvalid.
    QSignalSpy tokenSpy(AppGlobal::instance(), &AppGlobal::tokenInvalid);
    QSignalSpy networkSpy(AppGlobal::instance(), &AppGlobal::networkInvalid);
    ProbeResult result;
    result.deserialize(body);
    QCOMPARE(result.code(), code);
    QCOMPARE(result.msg(), msg);
    QCOMPARE(result.time(), time);
    QCOMPARE(result.continued, continued);
    QCOMPARE(tokenSpy.count(), tokenInvalid);
    QCOMPARE(networkSpy.count(), 0);
    QCOMPARE(compact(result.data()), data);
    // isSuccess follows code 200 exactly, so the 500 row, which still continues with data, is not
    // a success.
    QCOMPARE(result.isSuccess(), code == 200);
}

// The QString overload must carry non-ASCII text through to msg and to the data that
// deserializeContinue sees.
void TestLNJsonResult::textIsReadAsUtf8()
{
    ProbeResult result;
    result.deserialize(QString::fromUtf8(R"({"code":200,"msg":"成功","data":{"名":"字"}})"));
    QCOMPARE(result.code(), 200);
    QCOMPARE(result.msg(), QString::fromUtf8("成功"));
    QCOMPARE(result.seenData.toObject().value(QString::fromUtf8("名")).toString(), QString::fromUtf8("字"));
}

// kind picks how replies() sets up the server or URL; the other columns give what the callback's
// result must show.
void TestLNJsonResult::replies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("msg");
    QTest::addColumn<int>("continued");
    QTest::addColumn<int>("networkInvalid");

    QTest::newRow("success") << "json" << 200 << "ok" << 1 << 0;
    // An empty body with HTTP 200 gets its own message rather than kInitialMsg.
    QTest::newRow("empty 200 body") << "empty" << -1001 << QString::fromUtf8("服务器返回数据为 null") << 0 << 0;
    QTest::newRow("non-JSON body") << "html" << -1001 << kInitialMsg << 0 << 0;
    // An aborted request gives -1002, distinct from the -1001 of every other transport failure
    // here.
    QTest::newRow("aborted") << "abort" << -1002 << QString::fromUtf8("请求已取消！") << 0 << 0;
    // Transport failures in words, with Qt's number in brackets.
    QTest::newRow("host not found") << "nohost" << -1001
                                    << QString::fromUtf8("无法连接服务器，请检查网络后再试。（错误 3）") << 0 << 1;
    // A refused connection shares the wording of host-not-found but raises no networkInvalid; in
    // this table only the unresolved host does.
    QTest::newRow("refused") << "refused" << -1001
                             << QString::fromUtf8("无法连接服务器，请检查网络后再试。（错误 1）") << 0 << 0;
    // The HTTP status wins over the body: code 200 inside a 500 reply still gives -1001, with Qt's
    // InternalServerError number in the message.
    QTest::newRow("HTTP 500") << "http500" << -1001
                              << QString::fromUtf8("服务器出错了（HTTP 500），请稍后再试。（错误 %1）")
                                     .arg(int(QNetworkReply::InternalServerError))
                              << 0 << 0;
    QTest::newRow("dropped") << "drop" << -1001
                             << QString::fromUtf8("与服务器的连接中断了，请稍后再试。（错误 2）") << 0 << 0;
    QTest::newRow("stalled") << "stall" << -1001
                             << QString::fromUtf8("服务器没有及时响应，请稍后再试。（错误 4）") << 0 << 0;
    // A body one byte over kMaxBodyBytes is refused with a message that names no Qt error number.
    QTest::newRow("body over the limit") << "huge" << -1001
                                         << QString::fromUtf8("服务器的回复无法读取，请稍后再试。（回复过大）") << 0
                                         << 0;
    // The result keeps the server's empty text; the message box says something in its place.
    QTest::newRow("refusal without msg") << "nomsg" << 500 << QString() << 0 << 0;
}

void TestLNJsonResult::replies()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(QString, msg);
    QFETCH(int, continued);
    QFETCH(int, networkInvalid);

    // A fresh server for each row, so a scripted reply cannot carry over into the next row.
    TestHttpServer server;
    QVERIFY(server.start());
    QString url = server.url("pc/v1/x");
    // abort and stall both script a reply that never finishes; abort cancels it by hand, while
    // stall waits for the shortened transfer timeout.
    if (kind == "json")
        server.script(TestHttpReply::json(R"({"code":200,"msg":"ok","time":3,"data":{"a":1}})"));
    else if (kind == "empty")
        server.script(TestHttpReply::json(QByteArray()));
    else if (kind == "html")
        server.script(TestHttpReply::json("<html>busy</html>"));
    else if (kind == "abort")
        server.script(TestHttpReply::never());
    else if (kind == "nohost")
        url = QStringLiteral("http://nohost.invalid/pc/v1/x");
    else if (kind == "refused")
        url = TestHttpServer::refusedUrl();
    else if (kind == "http500")
        server.script(TestHttpReply::json(R"({"code":200})", 500));
    else if (kind == "drop")
        server.script(TestHttpReply::dropped());
    else if (kind == "stall")
        server.script(TestHttpReply::never());
    else if (kind == "huge")
        server.script(TestHttpReply::json(QByteArray(int(LNHttpClient::kMaxBodyBytes) + 1, ' ')));
    else if (kind == "nomsg")
        server.script(TestHttpReply::json(R"({"code":500})"));
    // A short stall limit for this test; the program waits longer.
    LNHttpClient* client = LNHttpClient::instance();
    // The old timeout is saved so that the guard below can restore it even when a check in this
    // row returns early.
    const int timeout = client->transferTimeout();
    client->setTransferTimeout(kind == "stall" ? 500 : timeout);
    auto restore = qScopeGuard([&] { client->setTransferTimeout(timeout); });

    QSignalSpy networkSpy(AppGlobal::instance(), &AppGlobal::networkInvalid);
    QSignalSpy tokenSpy(AppGlobal::instance(), &AppGlobal::tokenInvalid);
    QSignalSpy received(&server, &TestHttpServer::requestReceived);
    int calls = 0;
    int gotCode = 0;
    QString gotMsg;
    // -1 tells a callback that never ran apart from one that ran without continuing.
    int gotContinued = -1;
    LNJsonParam param;
    LNHttpRequest* request = LNHttpClient::instance()->post(
        url, &param, nullptr,
        [&](QObject*, QNetworkReply* reply) {
            ++calls;
            // Each callback builds a ProbeResult from the reply it is handed; gotContinued shows
            // whether parsing went past the envelope.
            ProbeResult result(reply);
            gotCode = result.code();
            gotMsg = result.msg();
            gotContinued = result.continued;
        },
        LNHttpClient::BodyMultipart);
    QVERIFY(request);
    // Waiting until the server holds the request makes the abort hit a request in flight rather
    // than one not yet sent.
    if (kind == "abort") {
        QVERIFY(received.wait());
        request->abort();
    }
    // 30 s covers the slow rows such as name lookup and the stall; the count must settle at
    // exactly one callback.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 30000);
    QCOMPARE(gotCode, code);
    QCOMPARE(gotMsg, msg);
    QCOMPARE(gotContinued, continued);
    QCOMPARE(networkSpy.count(), networkInvalid);
    QCOMPARE(tokenSpy.count(), 0);
}

// The plain base class, built straight from a reply, still raises tokenInvalid on a 401 and keeps
// the server's msg.
void TestLNJsonResult::plainResultFromReply()
{
    TestHttpServer server;
    QVERIFY(server.start());
    server.script(TestHttpReply::json(R"({"code":401,"msg":"登录失效"})"));
    QSignalSpy tokenSpy(AppGlobal::instance(), &AppGlobal::tokenInvalid);
    int code = 0;
    QString msg;
    LNJsonParam param;
    LNHttpClient::instance()->post(
        server.url("x"), &param, nullptr,
        [&](QObject*, QNetworkReply* reply) {
            LNJsonResult result(reply);
            code = result.code();
            msg = result.msg();
        },
        3);
    QTRY_COMPARE(code, 401);
    QCOMPARE(msg, QString::fromUtf8("登录失效"));
    QCOMPARE(tokenSpy.count(), 1);
}

// A null reply leaves the initial code and message in place, and deserializeContinue is never
// reached.
void TestLNJsonResult::nullReplyLeavesResultUntouched()
{
    // The cast picks the reply constructor; a bare nullptr would match it and the QObject*
    // constructor equally.
    ProbeResult result(static_cast<QNetworkReply*>(nullptr));
    QCOMPARE(result.code(), int(LNJsonResult::CodeFailed));
    QCOMPARE(result.msg(), kInitialMsg);
    QCOMPARE(result.continued, 0);
}

QTEST_GUILESS_MAIN(TestLNJsonResult)
#include "tst_lnjsonresult.moc"
