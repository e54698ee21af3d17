/*
 * Tests LNHttpClient and the AppGlobal request registry against an in-process TestHttpServer that
 * init starts fresh for each test. Each test sends requests through the shared client, waits with
 * QTRY until the continuation built by Calls has run, then checks what the server recorded:
 * method, target, headers, multipart parts and body. m_server and m_calls are the only state
 * shared between tests, and cleanup empties the registry so that no entry reaches the next test.
 * Tests that script TestHttpReply::never() keep a request open, so abort, owner deletion and
 * registry removal can be seen while it is still running.
 */
#include "LNTools/ILNJsonObject.h"
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonParam.h"
#include "app/AppGlobal.h"
#include "tests/support/TestHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QtTest>

namespace {

// A body with fixed JSON and form bytes.
class FixedBody : public ILNJsonObject
{
public:
    // The postBodyTypes "json" row compares the server body byte for byte against these bytes, and
    // the "form" row compares it against toForm.
    QByteArray toJson() override { return "{\"a\":1}"; }
    QByteArray toForm() override { return "a=1&b=%E4%B8%AD"; }
    // Returns nullptr because FixedBody is only posted with BodyJson or BodyForm.
    QHttpMultiPart* toMultipart() override { return nullptr; }
    void deserialize(const QByteArray&) override { }
    void deserialize(const QString&) override { }
    void deserialize(QNetworkReply*) override { }
};

// Records every continuation call.
struct Calls
{
    // Holds a snapshot taken inside the continuation, while the reply is still alive;
    // continuationOnceThenRequestAndReplyGone shows that the reply is gone afterwards.
    struct Call
    {
        QObject* owner;
        QNetworkReply::NetworkError error;
        QByteArray body;
        QObject* replyParent;
    };
    QList<Call> calls;
    // Each returned lambda captures this Calls, so every pending request appends to the same
    // object for as long as it lives.
    LNHttpCallback callback()
    {
        return [this](QObject* owner, QNetworkReply* reply) {
            // Reads the body only while the reply is still open and stores an empty array
            // otherwise. It keeps the reply's parent so a test can check that the reply belongs to
            // the returned request.
            calls.append({ owner, reply->error(), reply->isOpen() ? reply->readAll() : QByteArray(), reply->parent() });
        };
    }
};

} // namespace

class TestLNHttpClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneClientOnTheApplicationThread();
    void postMultipartSendsHeadersAndPartsInKeyOrder();
    void postMultipartWithoutParts();
    void postBodyTypes_data();
    void postBodyTypes();
    void postWithoutBody();
    void getAcceptModes_data();
    void getAcceptModes();
    void emptyUrlSendsNothing();
    void postLogsItsUrl();
    void idsAre32HexDigits();
    void continuationOnceThenRequestAndReplyGone();
    void failuresStillCallOnce_data();
    void failuresStillCallOnce();
    void abortOfEndlessReply();
    void ownerDestroyedDropsTheRequest();
    void cookiesAreSentBack();

    void registryCancelCodeLeavesEntries();
    void registryEmptyKeyAbortsAndForgetsAll();
    void registryRemoveWithoutCancel();
    void registryReplacesSameKey();
    void registryForgetsDeletedRequests();

private:
    TestHttpServer* m_server = nullptr;
    // init reassigns this member instead of replacing it, so its address, which every callback
    // captures, stays the same across tests.
    Calls m_calls;
};

void TestLNHttpClient::init()
{
    m_server = new TestHttpServer(this);
    QVERIFY(m_server->start());
    // Assignment clears the records but keeps the same object, so the pointers already captured by
    // callback() stay valid.
    m_calls = Calls();
}

void TestLNHttpClient::cleanup()
{
    // An empty key aborts and forgets every registry entry, as registryEmptyKeyAbortsAndForgetsAll
    // shows, so requests registered by one test do not carry over into the next.
    AppGlobal::instance()->removeRequest(QString(), 0, true);
    delete m_server;
    m_server = nullptr;
}

// Four threads call instance() at the same time. Every thread must get the same client, and the
// client and its network manager must live on the application thread, not on whichever thread
// asked first.
void TestLNHttpClient::oneClientOnTheApplicationThread()
{
    QList<LNHttpClient*> seen;
    QMutex lock;
    QList<QThread*> threads;
    for (int i = 0; i < 4; ++i) {
        // The lambda captures seen and lock by reference; the mutex serialises the appends,
        // because all four threads can append at once.
        threads.append(QThread::create([&]() {
            LNHttpClient* client = LNHttpClient::instance();
            QMutexLocker locker(&lock);
            seen.append(client);
        }));
    }
    for (QThread* thread : threads)
        thread->start();
    for (QThread* thread : threads) {
        // Waits up to 30 s for each thread to end before deleting it.
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    LNHttpClient* client = LNHttpClient::instance();
    // A count of 4 means every thread received this very pointer.
    QCOMPARE(seen.count(client), 4);
    QCOMPARE(client->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(client->manager()->thread(), QCoreApplication::instance()->thread());
    QVERIFY(client->manager()->cookieJar());
}

// Keys are inserted out of order and "page" is set twice. The parts are expected sorted by key, as
// bid, page, page_size, platform, token, with "page" carrying its last value, 3.
void TestLNHttpClient::postMultipartSendsHeadersAndPartsInKeyOrder()
{
    LNJsonParam param;
    param.insert("token", "tk");
    param.insert("page", "1");
    param.insert("bid", "42");
    param.insert("platform", "2");
    param.insert("page_size", "20");
    param.insert("page", "3"); // replaces

    QObject owner;
    LNHttpRequest* request = LNHttpClient::instance()->post(
        m_server->url("pc/v1/class/member/list"), &param, &owner, m_calls.callback(), LNHttpClient::BodyMultipart);
    QVERIFY(request);
    // QTRY_COMPARE runs the event loop until the continuation has run exactly once, which also
    // means the server has finished reading the request.
    QTRY_COMPARE(m_calls.calls.size(), 1);

    QCOMPARE(m_server->requests.size(), 1);
    const TestHttpRequest& req = m_server->requests.first();
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.target, QByteArray("/pc/v1/class/member/list"));
    QCOMPARE(req.header("User-Agent"),
        QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                   "Chrome/68.0.3440.106 Safari/537.36"));
    QCOMPARE(req.header("Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    QCOMPARE(req.header("Cache-Control"), QByteArray("no-cache"));
    QVERIFY2(req.header("Content-Type").startsWith("multipart/form-data; boundary="),
        req.header("Content-Type").constData());

    const QList<TestHttpPart> parts = req.parts();
    QCOMPARE(req.partNames(), (QList<QByteArray> { "bid", "page", "page_size", "platform", "token" }));
    QCOMPARE(parts.at(0).disposition, QByteArray("form-data; name=\"bid\""));
    QCOMPARE(parts.at(0).body, QByteArray("42"));
    // Index 1 is "page" in key order, and its body is the replacing "3", not the first "1".
    QCOMPARE(parts.at(1).body, QByteArray("3"));
    QCOMPARE(parts.at(4).body, QByteArray("tk"));

    const Calls::Call& call = m_calls.calls.first();
    QCOMPARE(call.owner, &owner);
    QCOMPARE(call.error, QNetworkReply::NoError);
    // With no scripted reply, the test expects the server to answer with this envelope.
    QCOMPARE(call.body, QByteArray("{\"code\":200,\"msg\":\"ok\"}"));
    // The reply handed to the continuation is a child of the LNHttpRequest that post returned.
    QCOMPARE(call.replyParent, request);
}

// An empty parameter set is still sent as multipart: a boundary header, no parts, and a body that
// ends with the closing "--". A null owner is passed through to the continuation unchanged.
void TestLNHttpClient::postMultipartWithoutParts()
{
    LNJsonParam param;
    QVERIFY(LNHttpClient::instance()->post(
        m_server->url("pc/v1/material/list"), &param, nullptr, m_calls.callback(), LNHttpClient::BodyMultipart));
    QTRY_COMPARE(m_calls.calls.size(), 1);
    const TestHttpRequest& req = m_server->requests.first();
    QVERIFY(req.header("Content-Type").startsWith("multipart/form-data; boundary="));
    QVERIFY(req.parts().isEmpty());
    QVERIFY2(req.body.trimmed().endsWith("--"), req.body.constData());
    QCOMPARE(m_calls.calls.first().owner, nullptr);
}

void TestLNHttpClient::postBodyTypes_data()
{
    QTest::addColumn<int>("bodyType");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // The Content-Type values are compared byte for byte, including the comma and the trailing
    // semicolon.
    QTest::newRow("json") << int(LNHttpClient::BodyJson) << QByteArray("application/json, charset=utf-8;")
                          << QByteArray("{\"a\":1}");
    QTest::newRow("form") << int(LNHttpClient::BodyForm)
                          << QByteArray("application/x-www-form-urlencoded, charset=utf-8;")
                          << QByteArray("a=1&b=%E4%B8%AD");
}

void TestLNHttpClient::postBodyTypes()
{
    QFETCH(int, bodyType);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    FixedBody fixed;
    QVERIFY(LNHttpClient::instance()->post(m_server->url("x"), &fixed, nullptr, m_calls.callback(), bodyType));
    QTRY_COMPARE(m_calls.calls.size(), 1);
    const TestHttpRequest& req = m_server->requests.first();
    QCOMPARE(req.header("Content-Type"), contentType);
    QCOMPARE(req.body, body);
    // Whatever the body type, a POST carries the same HTML-style Accept header.
    QCOMPARE(req.header("Accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
}

void TestLNHttpClient::postWithoutBody()
{
    // With a null body and body type 3, the POST is expected to carry no Content-Type header and
    // an empty body.
    QVERIFY(LNHttpClient::instance()->post(m_server->url("x"), nullptr, nullptr, m_calls.callback(), 3));
    QTRY_COMPARE(m_calls.calls.size(), 1);
    const TestHttpRequest& req = m_server->requests.first();
    QCOMPARE(req.method, QByteArray("POST"));
    QVERIFY(!req.hasHeader("Content-Type"));
    QVERIFY(req.body.isEmpty());
}

void TestLNHttpClient::getAcceptModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("accept");
    // The mode passed to get selects the Accept header: 1 sends the HTML list, 2 sends JSON, and 0
    // sends no Accept header at all.
    QTest::newRow("html") << 1 << QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    QTest::newRow("json") << 2 << QByteArray("application/json; charset=utf-8");
    QTest::newRow("none") << 0 << QByteArray();
}

void TestLNHttpClient::getAcceptModes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, accept);
    QVERIFY(LNHttpClient::instance()->get(m_server->url("page?a=1"), nullptr, m_calls.callback(), mode));
    QTRY_COMPARE(m_calls.calls.size(), 1);
    const TestHttpRequest& req = m_server->requests.first();
    QCOMPARE(req.method, QByteArray("GET"));
    // The query string is kept as part of the request target.
    QCOMPARE(req.target, QByteArray("/page?a=1"));
    QCOMPARE(req.hasHeader("Accept"), !accept.isEmpty());
    QCOMPARE(req.header("Accept"), accept);
    QCOMPARE(req.header("Cache-Control"), QByteArray("no-cache"));
    QVERIFY(req.header("User-Agent").startsWith("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
}

// A null or empty URL makes post and get return nullptr, and no continuation may ever run for
// them.
void TestLNHttpClient::emptyUrlSendsNothing()
{
    LNJsonParam param;
    QCOMPARE(LNHttpClient::instance()->post(QString(), &param, nullptr, m_calls.callback(), 3), nullptr);
    QCOMPARE(LNHttpClient::instance()->post(QStringLiteral(""), &param, nullptr, m_calls.callback(), 3), nullptr);
    QCOMPARE(LNHttpClient::instance()->get(QString(), nullptr, m_calls.callback(), 1), nullptr);
    // Give any stray delivery its chance.
    QVERIFY(LNHttpClient::instance()->post(
        m_server->url("marker"), &param, nullptr, [](QObject*, QNetworkReply*) {}, 3));
    QTRY_COMPARE(m_server->requests.size(), 1);
    QCoreApplication::processEvents();
    QVERIFY(m_calls.calls.isEmpty());
}

namespace {
// A file-scope list, because the message handler is a plain function with no context pointer.
QStringList s_messages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    s_messages.append(text);
}
} // namespace

void TestLNHttpClient::postLogsItsUrl()
{
    s_messages.clear();
    const QString postUrl = m_server->url("logged/post");
    const QString getUrl = m_server->url("logged/get");
    LNJsonParam param;
    // The handler is installed only around the two calls, so only messages logged while post and
    // get run are captured. The previous handler is restored before the event loop runs.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    LNHttpClient::instance()->post(postUrl, &param, nullptr, m_calls.callback(), 3);
    LNHttpClient::instance()->get(getUrl, nullptr, m_calls.callback(), 2);
    qInstallMessageHandler(previous);
    QTRY_COMPARE(m_calls.calls.size(), 2);

    // Expects exactly one line of the form "[hh:mm:ss]----Info-- <url>" for the POST. The URL is
    // escaped because characters such as '.' would otherwise act as regex syntax.
    const QRegularExpression line(
        QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]----Info-- %1$").arg(QRegularExpression::escape(postUrl)));
    QCOMPARE(s_messages.filter(line).size(), 1);
    // The GET logs nothing that contains its URL.
    QVERIFY(s_messages.filter(getUrl).isEmpty());
}

// Default-constructed requests get ids of 32 lowercase hex digits that differ from each other. A
// non-empty name becomes the id, and an empty name falls back to a generated id.
void TestLNHttpClient::idsAre32HexDigits()
{
    LNHttpRequest first;
    LNHttpRequest second;
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    QVERIFY2(hex.match(first.id()).hasMatch(), qPrintable(first.id()));
    QVERIFY2(hex.match(second.id()).hasMatch(), qPrintable(second.id()));
    QVERIFY(first.id() != second.id());

    LNHttpRequest named(QStringLiteral("loadLessons"), nullptr);
    QCOMPARE(named.id(), QStringLiteral("loadLessons"));
    LNHttpRequest unnamed(QString(), nullptr);
    QVERIFY(hex.match(unnamed.id()).hasMatch());

    LNJsonParam param;
    LNHttpRequest* a = LNHttpClient::instance()->post(m_server->url("a"), &param, nullptr, m_calls.callback(), 3);
    LNHttpRequest* b = LNHttpClient::instance()->post(m_server->url("b"), &param, nullptr, m_calls.callback(), 3);
    QVERIFY(hex.match(a->id()).hasMatch());
    QVERIFY(a->id() != b->id());
    // Waits for both requests to complete so that neither is still pending when cleanup runs.
    QTRY_COMPARE(m_calls.calls.size(), 2);
}

// The continuation emits finished again, aborts and calls requestFinish. It must still run only
// once, after which the request deletes itself and its child reply goes with it.
void TestLNHttpClient::continuationOnceThenRequestAndReplyGone()
{
    QPointer<QNetworkReply> seenReply;
    QPointer<LNHttpRequest> request;
    int calls = 0;
    LNJsonParam param;
    request = LNHttpClient::instance()->post(
        m_server->url("x"), &param, nullptr,
        [&](QObject*, QNetworkReply* reply) {
            ++calls;
            seenReply = reply;
            // A failing QVERIFY here returns only from the lambda, but QtTest still records the
            // failure for the test.
            QVERIFY(request && request->isFinished());
            // A second finish or a late abort must not call again.
            emit reply->finished();
            request->abort();
            request->requestFinish();
        },
        3);
    QVERIFY(request);
    QVERIFY(request->reply());
    // The reply's parent is the request, so deleting the request also deletes the reply; seenReply
    // relies on this.
    QCOMPARE(request->reply()->parent(), request.data());
    QTRY_COMPARE(calls, 1);
    QTRY_VERIFY(request.isNull());
    QVERIFY(seenReply.isNull());
    QCOMPARE(calls, 1);
}

void TestLNHttpClient::failuresStillCallOnce_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("error");
    // A host under .invalid does not resolve, which drives the HostNotFoundError path.
    QTest::newRow("host not found") << QStringLiteral("http://nohost.invalid/pc/v1/x")
                                    << int(QNetworkReply::HostNotFoundError);
    QTest::newRow("refused") << TestHttpServer::refusedUrl() << int(QNetworkReply::ConnectionRefusedError);
}

void TestLNHttpClient::failuresStillCallOnce()
{
    QFETCH(QString, url);
    QFETCH(int, error);
    LNJsonParam param;
    param.insert("token", "");
    QPointer<LNHttpRequest> request
        = LNHttpClient::instance()->post(url, &param, nullptr, m_calls.callback(), LNHttpClient::BodyMultipart);
    QVERIFY(request);
    // Allows 30 s, because a failed name lookup or a refused connection can take a while to
    // report.
    QTRY_COMPARE_WITH_TIMEOUT(m_calls.calls.size(), 1, 30000);
    QCOMPARE(int(m_calls.calls.first().error), error);
    QTRY_VERIFY(request.isNull());
    QCOMPARE(m_calls.calls.size(), 1);
}

void TestLNHttpClient::abortOfEndlessReply()
{
    // The server accepts the request but never completes the reply, so the request stays open
    // until it is aborted.
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server, &TestHttpServer::requestReceived);
    LNJsonParam param;
    QPointer<LNHttpRequest> request
        = LNHttpClient::instance()->post(m_server->url("slow"), &param, nullptr, m_calls.callback(), 3);
    QVERIFY(received.wait());
    // Let the partial reply arrive, the request is still running.
    QTest::qWait(0);
    QVERIFY(m_calls.calls.isEmpty());
    request->abort();
    QTRY_COMPARE(m_calls.calls.size(), 1);
    // An abort is reported through the continuation exactly once, as OperationCanceledError.
    QCOMPARE(m_calls.calls.first().error, QNetworkReply::OperationCanceledError);
    QTRY_VERIFY(request.isNull());
    QCOMPARE(m_calls.calls.size(), 1);
}

// Deleting the owner while the reply is pending deletes the request without ever calling the
// continuation.
void TestLNHttpClient::ownerDestroyedDropsTheRequest()
{
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server, &TestHttpServer::requestReceived);
    auto* owner = new QObject;
    LNJsonParam param;
    QPointer<LNHttpRequest> request
        = LNHttpClient::instance()->post(m_server->url("slow"), &param, owner, m_calls.callback(), 3);
    QVERIFY(received.wait());
    delete owner;
    QTRY_VERIFY(request.isNull());
    QVERIFY(m_calls.calls.isEmpty());
}

// The first response sets a cookie. The client's cookie jar must send it back on the second
// request, which is requests.at(1).
void TestLNHttpClient::cookiesAreSentBack()
{
    TestHttpReply withCookie = TestHttpReply::json("{\"code\":200}");
    withCookie.extraHeaders.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sid=abc123; Path=/")));
    m_server->script(withCookie);
    LNJsonParam param;
    LNHttpClient::instance()->post(m_server->url("login"), &param, nullptr, m_calls.callback(), 3);
    QTRY_COMPARE(m_calls.calls.size(), 1);
    LNHttpClient::instance()->post(m_server->url("next"), &param, nullptr, m_calls.callback(), 3);
    QTRY_COMPARE(m_calls.calls.size(), 2);
    QCOMPARE(m_server->requests.at(1).header("Cookie"), QByteArray("sid=abc123"));
}

// removeRequest with the code -1002 and true is expected neither to abort the request nor to drop
// its entry. A later plain removeRequest still finds the entry and cancels it.
void TestLNHttpClient::registryCancelCodeLeavesEntries()
{
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server, &TestHttpServer::requestReceived);
    LNJsonParam param;
    LNHttpRequest* request = LNHttpClient::instance()->post(m_server->url("a"), &param, nullptr, m_calls.callback(), 3);
    AppGlobal::instance()->addRequest(QStringLiteral("loadA"), request);
    QVERIFY(received.wait());

    AppGlobal::instance()->removeRequest(QStringLiteral("loadA"), -1002, true);
    QTest::qWait(0);
    QVERIFY(m_calls.calls.isEmpty());

    // Still registered: removing it for real cancels it.
    AppGlobal::instance()->removeRequest(QStringLiteral("loadA"));
    QTRY_COMPARE(m_calls.calls.size(), 1);
    QCOMPARE(m_calls.calls.first().error, QNetworkReply::OperationCanceledError);
}

// Two never-ending replies are scripted, one for each of the two requests.
void TestLNHttpClient::registryEmptyKeyAbortsAndForgetsAll()
{
    m_server->script(TestHttpReply::never());
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server, &TestHttpServer::requestReceived);
    LNJsonParam param;
    int again = 0;
    QPointer<LNHttpRequest> a = LNHttpClient::instance()->post(
        m_server->url("a"), &param, nullptr,
        [&](QObject* owner, QNetworkReply* reply) {
            // Records the call, then re-enters the registry while the empty-key removal is still
            // walking it. again must end at 1, which shows that this re-entry neither recurses nor
            // aborts twice.
            m_calls.callback()(owner, reply);
            // A continuation may use the registry while it is being emptied.
            AppGlobal::instance()->removeRequest(QStringLiteral("a"));
            ++again;
        },
        3);
    QPointer<LNHttpRequest> b
        = LNHttpClient::instance()->post(m_server->url("b"), &param, nullptr, m_calls.callback(), 3);
    AppGlobal::instance()->addRequest(QStringLiteral("a"), a);
    AppGlobal::instance()->addRequest(QStringLiteral("b"), b);
    QTRY_COMPARE(received.count(), 2);

    // An empty key aborts every registered request and forgets them all.
    AppGlobal::instance()->removeRequest(QString());
    QTRY_COMPARE(m_calls.calls.size(), 2);
    QCOMPARE(again, 1);
    for (const auto& call : m_calls.calls)
        QCOMPARE(call.error, QNetworkReply::OperationCanceledError);
    QTRY_VERIFY(a.isNull() && b.isNull());

    // Forgotten: nothing left to cancel, nothing dangling.
    AppGlobal::instance()->removeRequest(QStringLiteral("a"));
    AppGlobal::instance()->removeRequest(QString());
    QCOMPARE(m_calls.calls.size(), 2);
}

void TestLNHttpClient::registryRemoveWithoutCancel()
{
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server, &TestHttpServer::requestReceived);
    LNJsonParam param;
    QPointer<LNHttpRequest> request
        = LNHttpClient::instance()->post(m_server->url("a"), &param, nullptr, m_calls.callback(), 3);
    AppGlobal::instance()->addRequest(QStringLiteral("k"), request);
    QVERIFY(received.wait());

    // Passing false removes the entry without aborting it. The later removals find nothing, so the
    // request keeps running until it is aborted by hand.
    AppGlobal::instance()->removeRequest(QStringLiteral("k"), 0, false);
    AppGlobal::instance()->removeRequest(QStringLiteral("k"));
    AppGlobal::instance()->removeRequest(QString());
    QTest::qWait(0);
    QVERIFY(m_calls.calls.isEmpty());
    QVERIFY(request);
    request->abort();
    QTRY_COMPARE(m_calls.calls.size(), 1);
}

void TestLNHttpClient::registryReplacesSameKey()
{
    m_server->script(TestHttpReply::never());
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server, &TestHttpServer::requestReceived);
    LNJsonParam param;
    QPointer<LNHttpRequest> first
        = LNHttpClient::instance()->post(m_server->url("1"), &param, nullptr, m_calls.callback(), 3);
    QPointer<LNHttpRequest> second
        = LNHttpClient::instance()->post(m_server->url("2"), &param, nullptr, m_calls.callback(), 3);
    AppGlobal::instance()->addRequest(QStringLiteral("k"), first);
    // The second add under "k" replaces the first. Removing "k" then cancels only the second
    // request, and the first must be aborted directly.
    AppGlobal::instance()->addRequest(QStringLiteral("k"), second);
    QTRY_COMPARE(received.count(), 2);

    AppGlobal::instance()->removeRequest(QStringLiteral("k"));
    QTRY_COMPARE(m_calls.calls.size(), 1);
    QTRY_VERIFY(second.isNull());
    QVERIFY(first);
    first->abort();
    QTRY_COMPARE(m_calls.calls.size(), 2);
}

// The request finishes and deletes itself while it is still registered. Removing "done" afterwards
// must not touch the deleted object or call the continuation again.
void TestLNHttpClient::registryForgetsDeletedRequests()
{
    LNJsonParam param;
    QPointer<LNHttpRequest> request
        = LNHttpClient::instance()->post(m_server->url("a"), &param, nullptr, m_calls.callback(), 3);
    AppGlobal::instance()->addRequest(QStringLiteral("done"), request);
    QTRY_COMPARE(m_calls.calls.size(), 1);
    QTRY_VERIFY(request.isNull());
    // The finished request was never removed by its caller; cancelling it
    // later must not touch the deleted object.
    AppGlobal::instance()->removeRequest(QStringLiteral("done"));
    AppGlobal::instance()->removeRequest(QString());
    QCOMPARE(m_calls.calls.size(), 1);
}

QTEST_GUILESS_MAIN(TestLNHttpClient)
#include "tst_lnhttpclient.moc"
