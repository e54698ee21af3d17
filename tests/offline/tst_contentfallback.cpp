// The content store in the request path: content replies are kept and answer,
// byte for byte, when the server cannot be reached (refused, hanging, or
// already known to be offline); server errors and other users' replies never
// stand in; calls outside the content endpoints are never kept; the quiet probe
// ends the offline state and reports a forced update.
#include <QtTest>

#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "app/ContentStore.h"
#include "app/MainDBContext.h"
#include "app/OfflineState.h"
#include "tests/support/TestHttpServer.h"
#include "webapi/base/ContentFallback.h"
#include "webapi/base/OfflineProbe.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiForm.h"

#include <QNetworkReply>

namespace {

// A minimal client: one form POST carrying the token, platform "2" and a cate_id to any path.
class Service : public WebApiBase
{
public:
    using WebApiBase::WebApiBase;
    LNHttpRequest* call(const QString& path, const QString& cateId, const LNHttpCallback& callback)
    {
        return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
            .add(QStringLiteral("cate_id"), cateId)
            .post(this, apiUrl(QString(), path), callback);
    }
};

// Filled in by the reply callback. done tells the waiting loop that the callback ran.
struct Outcome
{
    bool done = false;
    QByteArray body;
    int code = 0;
    int httpStatus = 0;
    int error = 0;
};

// A path inside the content endpoints. kSaved is the body that later replies must reproduce byte
// for byte.
const QString kContent = QStringLiteral("pc/v2/offschool/chuji/category_info");
const QByteArray kSaved = "{\"code\":200,\"msg\":\"ok\",\"time\":1,\"data\":[{\"id\":1,\"title\":\"一\"}]}";

} // namespace

class TestContentFallback : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    // Parent object for the short-lived services each call builds.
    QObject m_owner;

    // The outcome sits in a shared_ptr, so the callback writes to storage that outlives the local
    // Service. The wait is wrapped in a lambda because QTRY macros return void on failure. On
    // timeout the test is marked failed, and an unfinished outcome is returned.
    Outcome call(const QString& path, const QString& cateId = QStringLiteral("5"))
    {
        Service service(&m_owner, nullptr);
        auto out = std::make_shared<Outcome>();
        service.call(path, cateId, [out](QObject*, QNetworkReply* reply) {
            out->done = true;
            out->error = int(reply->error());
            out->httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // peek reads the body without consuming it, so LNJsonResult can still parse the same
            // reply.
            out->body = reply->peek(reply->bytesAvailable());
            out->code = LNJsonResult(reply).code();
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(out->done, 30000); }();
        return *out;
    }
    void useServer() { WebApiBase::setBaseUrlForTests(m_server.url()); }
    void useRefused() { WebApiBase::setBaseUrlForTests(TestHttpServer::refusedUrl().replace("refused", QString())); }
    void online() { OfflineState::instance()->reportReachable(); }

private slots:
    void initTestCase()
    {
        // Deleting the database and the content store file makes every run begin with nothing
        // saved.
        QFile::remove(MainDBContext::databasePath());
        QFile::remove(ContentStore::defaultPath());
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        QCOMPARE(AppGlobal::instance()->init(), 0);
        QVERIFY(m_server.start());
        AppGlobal::instance()->userInfo()->setUserId(QStringLiteral("1001"));
        AppGlobal::instance()->userInfo()->setToken(QStringLiteral("token-a"));
        // A hang must be told by the grace, never by the end of the transfer.
        LNHttpClient::instance()->setTransferTimeout(120000);
        // The content store file is kept in the same directory as the database.
        QCOMPARE(ContentStore::defaultPath(),
            QFileInfo(MainDBContext::databasePath()).absolutePath() + QStringLiteral("/ZiRUziz.content"));
    }

    void init()
    {
        // Every test starts online, against the live server, as user 1001.
        useServer();
        online();
        QTRY_VERIFY(!OfflineProbe::instance()->isAsking()); // the version check of the way back
        AppGlobal::instance()->userInfo()->setUserId(QStringLiteral("1001"));
    }

    void savedReplyAnswersWhenRefused()
    {
        m_server.script(TestHttpReply::json(kSaved));
        // The live reply passes through unchanged and gets saved for user 1001.
        const Outcome live = call(kContent);
        QCOMPARE(live.body, kSaved);
        QVERIFY(!OfflineState::instance()->isOffline());

        useRefused();
        // Another sign-in: the token differs, the content does not.
        AppGlobal::instance()->userInfo()->setToken(QStringLiteral("token-b"));
        const Outcome stored = call(kContent);
        // The stored reply looks like a clean HTTP 200 with no network error, and it switches the
        // app into the offline state.
        QCOMPARE(stored.error, 0);
        QCOMPARE(stored.httpStatus, 200);
        QCOMPARE(stored.body, kSaved);
        QCOMPARE(stored.code, 200);
        QVERIFY(OfflineState::instance()->isOffline());
        QVERIFY(OfflineState::instance()->line().startsWith(QStringLiteral("离线模式 · 内容保存于 ")));

        // Not saved: the failure shows as it is.
        const Outcome unsaved = call(kContent, QStringLiteral("99"));
        QCOMPARE(unsaved.error, int(QNetworkReply::ConnectionRefusedError));
        QCOMPARE(unsaved.code, int(LNJsonResult::CodeFailed));
    }

    void serverErrorsNeverFallBack_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // One row per kind of server error: an HTTP 500, and a code 500 or 401 inside an HTTP 200.
        QTest::newRow("HTTP 500") << 500 << QByteArray("{\"code\":500,\"msg\":\"boom\"}");
        QTest::newRow("code 500") << 200 << QByteArray("{\"code\":500,\"msg\":\"忙\"}");
        QTest::newRow("code 401") << 200 << QByteArray("{\"code\":401,\"msg\":\"expired\"}");
    }
    void serverErrorsNeverFallBack()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server.script(TestHttpReply::json(kSaved));
        // A good reply is saved first, so there is something that could wrongly stand in.
        QCOMPARE(call(kContent).body, kSaved);
        m_server.script(TestHttpReply::json(body, status));
        const Outcome failed = call(kContent);
        QCOMPARE(failed.httpStatus, status);
        QCOMPARE(failed.body, body);
        // A server error arrives as sent and does not count as being offline.
        QVERIFY(!OfflineState::instance()->isOffline());
        // The error replaced nothing.
        useRefused();
        QCOMPARE(call(kContent).body, kSaved);
    }

    void otherUsersRepliesNeverAnswer()
    {
        m_server.script(TestHttpReply::json(kSaved));
        QCOMPARE(call(kContent).body, kSaved);
        // Replies saved under user 1001 must not answer user 2002, even while refused.
        AppGlobal::instance()->userInfo()->setUserId(QStringLiteral("2002"));
        useRefused();
        const Outcome other = call(kContent);
        QCOMPARE(other.error, int(QNetworkReply::ConnectionRefusedError));
        QVERIFY(other.body.isEmpty());
    }

    void callsOutsideTheContentAreNeverKept()
    {
        const QString classes = QStringLiteral("pc/v1/class/list");
        m_server.script(TestHttpReply::json(kSaved));
        QCOMPARE(call(classes).body, kSaved);
        // The class list is outside the content endpoints, so nothing is saved for it.
        QVERIFY(ContentStore::instance()->savedReplies(QStringLiteral("1001"), classes).isEmpty());
        useRefused();
        QCOMPARE(call(classes).error, int(QNetworkReply::ConnectionRefusedError));
        // A refused call marks the app offline even when no saved reply can answer it.
        QVERIFY(OfflineState::instance()->isOffline());
    }

    // A server that accepts and never answers: the saved reply stands in after
    // the grace, long before the transfer limit; the late live reply refreshes
    // nothing it should not.
    void hangingServerIsAnsweredFromTheStore()
    {
        m_server.script(TestHttpReply::json(kSaved));
        QCOMPARE(call(kContent).body, kSaved);
        // From here on, the server accepts requests and never replies.
        m_server.script(TestHttpReply::never());
        QElapsedTimer clock;
        clock.start();
        const Outcome stored = call(kContent);
        // The elapsed time is logged to show the grace period, far below the 120 s transfer
        // timeout set in initTestCase.
        qInfo() << "answered from the store after" << clock.elapsed() << "ms";
        QCOMPARE(stored.body, kSaved);
        QVERIFY(OfflineState::instance()->isOffline());

        // Known offline now: the next call does not wait on the network at all.
        const int sent = m_server.requests.size();
        QCOMPARE(call(kContent).body, kSaved);
        QCOMPARE(m_server.requests.size(), sent);
    }

    void probeEndsTheOfflineStateAndReportsAForcedUpdate()
    {
        QSignalSpy forced(OfflineState::instance(), &OfflineState::forcedUpdateOffered);
        // A 50 ms probe interval lets several quiet retries happen within the wait.
        OfflineProbe::instance()->setIntervalForTests(50);
        useRefused();
        call(QStringLiteral("pc/v1/class/list"));
        QVERIFY(OfflineState::instance()->isOffline());
        QTRY_VERIFY(OfflineProbe::instance()->attempts() >= 2); // quiet retries, still offline
        QVERIFY(OfflineState::instance()->isOffline());
        QCOMPARE(forced.count(), 0);

        // Once the server is reachable again, every request gets a version reply marked forced.
        // The probe's check must then end the offline state and offer the update exactly once.
        m_server.defaultReply = TestHttpReply::json(
            "{\"code\":200,\"msg\":\"ok\",\"data\":{\"version\":\"9.0.0\",\"version_code\":900,\"is_force\":1,"
            "\"url\":\"http://127.0.0.1/x.zip\",\"content\":\"\"}}");
        useServer();
        QTRY_VERIFY_WITH_TIMEOUT(!OfflineState::instance()->isOffline(), 20000);
        QTRY_COMPARE(forced.count(), 1);
        // Restores the plain default reply and the normal probe interval for any later test.
        m_server.defaultReply = TestHttpReply::json("{\"code\":200,\"msg\":\"ok\"}");
        OfflineProbe::instance()->setIntervalForTests(OfflineProbe::kIntervalMs);
    }
};

QTEST_MAIN(TestContentFallback)
#include "tst_contentfallback.moc"
