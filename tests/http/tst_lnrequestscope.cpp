// The request scope against an in-process server: the latest load of a key
// wins, actions never cancel one another, the result check (apply on success,
// a failure shown when asked, a cancel never), the report, results adopted by
// their step, and a closed scope that aborts everything and runs nothing.
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonParam.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestRegistry.h"
#include "LNTools/LNRequestScope.h"
#include "tests/support/TestHttpServer.h"

#include <QPointer>
#include <QtTest>

namespace {

// One call of the scope's notify callback: the id given to load or send, the result code, and the
// payload, which the tests compare with the message shown on failure.
struct Notice
{
    int id;
    int code;
    QVariant payload;
};

} // namespace

class TestLNRequestScope : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void latestLoadOfAKeyWins();
    void actionsNeverCancelOneAnother();
    void resultCheck_data();
    void resultCheck();
    void reportStepAndPayload();
    void adoptedResultLivesOthersGo();
    void closingAbortsAndRunsNothing();

private:
    // Creates a scope parented to the test object whose notify callback appends to m_notices and
    // whose error callback appends to m_errors. The test either wraps it in a QScopedPointer or
    // deletes it itself.
    LNRequestScope* newScope();
    // Posts to `path` of the server with the scope's continuation.
    LNRequestScope::Sender to(const QString& path);

    QScopedPointer<TestHttpServer> m_server;
    QList<Notice> m_notices;
    QStringList m_errors;
    LNJsonParam m_param;
};

void TestLNRequestScope::init()
{
    m_server.reset(new TestHttpServer);
    QVERIFY(m_server->start());
    m_notices.clear();
    m_errors.clear();
}

void TestLNRequestScope::cleanup()
{
    m_server.reset();
}

LNRequestScope* TestLNRequestScope::newScope()
{
    return new LNRequestScope(
        this, [this](int id, int code, const QVariant& payload) { m_notices.append({ id, code, payload }); },
        [this](const QString& message) { m_errors.append(message); });
}

// Each Sender posts the shared, empty m_param as multipart to the given path, using the
// continuation that the scope supplies as done.
LNRequestScope::Sender TestLNRequestScope::to(const QString& path)
{
    return [this, path](const LNHttpCallback& done) {
        return LNHttpClient::instance()->post(m_server->url(path), &m_param, nullptr, done, LNHttpClient::BodyMultipart);
    };
}

// The first load under "k" never gets a reply. The second load under the same key cancels it
// synchronously, notifying CodeCanceled while count stays at 1, and then completes with "second".
// Only the second load's apply runs.
void TestLNRequestScope::latestLoadOfAKeyWins()
{
    QScopedPointer<LNRequestScope> scope(newScope());
    m_server->script(TestHttpReply::never());
    m_server->script(TestHttpReply::json("{\"code\":200,\"msg\":\"second\"}"));
    QSignalSpy received(m_server.data(), &TestHttpServer::requestReceived);
    QStringList applied;
    const auto apply = [&applied](LNJsonResult& result) { applied << result.msg(); };
    scope->load<LNJsonResult>(QStringLiteral("k"), 1, to(QStringLiteral("a")), apply);
    QVERIFY(received.wait());
    QCOMPARE(scope->count(), 1);
    scope->load<LNJsonResult>(QStringLiteral("k"), 1, to(QStringLiteral("b")), apply);
    // The first is cancelled at once, and says so.
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(m_notices.at(0).code, int(LNJsonResult::CodeCanceled));
    QCOMPARE(scope->count(), 1);
    QTRY_COMPARE(m_notices.size(), 2);
    QCOMPARE(m_notices.at(1).code, 200);
    QCOMPARE(m_notices.at(1).payload.toString(), QStringLiteral("second"));
    QCOMPARE(applied, QStringList { QStringLiteral("second") });
    QCOMPARE(scope->count(), 0);
    QVERIFY(m_errors.isEmpty()); // a cancel is never an error
}

// send calls that share a key all stay in flight, so count reaches 2 and both finish with 200.
// countChanged fires at least once for the rise and once for the fall.
void TestLNRequestScope::actionsNeverCancelOneAnother()
{
    QScopedPointer<LNRequestScope> scope(newScope());
    QSignalSpy counted(scope.data(), &LNRequestScope::countChanged);
    int applied = 0;
    const auto apply = [&applied](LNJsonResult&) { ++applied; };
    scope->send<LNJsonResult>(QStringLiteral("del"), 4, to(QStringLiteral("a")), apply);
    scope->send<LNJsonResult>(QStringLiteral("del"), 4, to(QStringLiteral("b")), apply);
    QCOMPARE(scope->count(), 2);
    QTRY_COMPARE(m_notices.size(), 2);
    QCOMPARE(applied, 2);
    for (const Notice& n : qAsConst(m_notices))
        QCOMPARE(n.code, 200);
    QCOMPARE(scope->count(), 0);
    QVERIFY(counted.count() >= 2);
}

// The options decide what happens to a 500 envelope. ShowFailure reports the payload as an error,
// ApplyFailure still runs apply, and NoOption does neither. A body that is not JSON yields
// CodeFailed.
void TestLNRequestScope::resultCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("shown");
    const QByteArray ok = "{\"code\":200,\"msg\":\"ok\"}";
    const QByteArray bad = "{\"code\":500,\"msg\":\"服务器错误\"}";
    QTest::newRow("success") << ok << int(LNRequestScope::ShowFailure) << 200 << true << false;
    QTest::newRow("failure, quiet") << bad << int(LNRequestScope::NoOption) << 500 << false << false;
    QTest::newRow("failure, shown") << bad << int(LNRequestScope::ShowFailure) << 500 << false << true;
    QTest::newRow("failure, applied") << bad << int(LNRequestScope::ApplyFailure) << 500 << true << false;
    QTest::newRow("not an envelope") << QByteArray("<html>") << int(LNRequestScope::ShowFailure)
                                     << int(LNJsonResult::CodeFailed) << false << true;
}

void TestLNRequestScope::resultCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(int, options);
    QFETCH(int, code);
    QFETCH(bool, applied);
    QFETCH(bool, shown);
    QScopedPointer<LNRequestScope> scope(newScope());
    m_server->script(TestHttpReply::json(body));
    bool ran = false;
    scope->load<LNJsonResult>(
        QStringLiteral("k"), 7, to(QStringLiteral("x")), [&ran](LNJsonResult&) { ran = true; }, options);
    QTRY_COMPARE(m_notices.size(), 1);
    // The id 7 passed to load comes back unchanged in the notice.
    QCOMPARE(m_notices.at(0).id, 7);
    QCOMPARE(m_notices.at(0).code, code);
    QCOMPARE(ran, applied);
    QCOMPARE(m_errors.size(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(m_errors.first(), m_notices.at(0).payload.toString());
}

// This overload takes a step callback in place of an id. The step receives the code and the value
// that apply returns, and the owner's notify is not called.
void TestLNRequestScope::reportStepAndPayload()
{
    QScopedPointer<LNRequestScope> scope(newScope());
    QList<QPair<int, QVariant>> steps;
    scope->load<LNJsonResult>(
        QStringLiteral("k"), [&steps](int code, const QVariant& payload) { steps.append({ code, payload }); },
        to(QStringLiteral("x")), [](LNJsonResult&) { return QVariant(QStringLiteral("zztj")); });
    QTRY_COMPARE(steps.size(), 1);
    QCOMPARE(steps.first().first, 200);
    QCOMPARE(steps.first().second.toString(), QStringLiteral("zztj"));
    QVERIFY(m_notices.isEmpty()); // the step replaces the owner's notify
}

// The result object is deleted after apply unless apply gives it a new parent, as "a" does with
// holder.
void TestLNRequestScope::adoptedResultLivesOthersGo()
{
    QScopedPointer<LNRequestScope> scope(newScope());
    QPointer<LNJsonResult> kept;
    QPointer<LNJsonResult> dropped;
    QObject holder;
    scope->load<LNJsonResult>(QStringLiteral("a"), 1, to(QStringLiteral("a")), [&](LNJsonResult& result) {
        result.setParent(&holder);
        kept = &result;
    });
    scope->load<LNJsonResult>(
        QStringLiteral("b"), 1, to(QStringLiteral("b")), [&](LNJsonResult& result) { dropped = &result; });
    QTRY_COMPARE(m_notices.size(), 2);
    QVERIFY(kept);
    QCOMPARE(kept->parent(), &holder);
    QVERIFY(dropped.isNull());
}

// Deleting the scope aborts both the load and the send. Neither notify nor apply runs, and both
// requests are then deleted.
void TestLNRequestScope::closingAbortsAndRunsNothing()
{
    auto* scope = newScope();
    m_server->script(TestHttpReply::never());
    m_server->script(TestHttpReply::never());
    QSignalSpy received(m_server.data(), &TestHttpServer::requestReceived);
    bool ran = false;
    const auto apply = [&ran](LNJsonResult&) { ran = true; };
    const QList<QPointer<LNHttpRequest>> requests {
        scope->load<LNJsonResult>(QStringLiteral("a"), 1, to(QStringLiteral("a")), apply),
        scope->send<LNJsonResult>(QStringLiteral("b"), 2, to(QStringLiteral("b")), apply),
    };
    QTRY_COMPARE(received.count(), 2);
    // The scope's registry holds loads and sends alike, so there are two entries here.
    QCOMPARE(scope->registry()->count(), 2);
    delete scope;
    QTRY_VERIFY(std::all_of(
        requests.cbegin(), requests.cend(), [](const QPointer<LNHttpRequest>& r) { return r.isNull(); }));
    QVERIFY(m_notices.isEmpty());
    QVERIFY(!ran);
}

QTEST_GUILESS_MAIN(TestLNRequestScope)
#include "tst_lnrequestscope.moc"
