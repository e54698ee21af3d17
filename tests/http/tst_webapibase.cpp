/*
 * Tests WebApiBase, the base class for web services: how it builds URLs, its platform default, and
 * how a form made with WebApiForm is posted. WebApiProbe plays a service: its getList adds
 * page_size and bid to the token-and-platform form and posts it to its own URL, and the callback
 * receives the service's owner and the reply. Request cases run against a TestHttpServer and read
 * back the multipart parts it recorded. tokenRules changes the global user's token and clears it
 * again before it ends.
 */
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "app/AppGlobal.h"
#include "tests/support/TestHttpServer.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiForm.h"

#include <QNetworkReply>
#include <QtTest>

namespace {

// A service the way every real one is written.
class WebApiProbe : public WebApiBase
{
public:
    // The owner goes to the base and is handed to each callback later; parent is the ordinary
    // QObject parent.
    WebApiProbe(const QString& url, QObject* owner, QObject* parent)
        : WebApiBase(owner, parent)
        , m_strUrl(url)
    { }

    LNHttpRequest* getList(const QString& token, const QString& platform, int bid, const LNHttpCallback& callback)
    {
        // "1" is the platform sent when the caller gives none: an empty platform goes out as "1",
        // while "2" is sent as given.
        return WebApiForm::tokenAndPlatform(platform, QStringLiteral("1"), token)
            .add(QStringLiteral("page_size"), QStringLiteral("20"))
            .addInt(QStringLiteral("bid"), bid)
            .post(this, m_strUrl, callback);
    }

private:
    QString m_strUrl;
};

} // namespace

class TestWebApiBase : public QObject
{
    Q_OBJECT
private slots:
    void endpointUrls();
    void platformDefault();
    void callSendsFieldsInKeyOrderWithOwner();
    void tokenRules();
    void emptyUrlIsNotSent();
};

void TestWebApiBase::endpointUrls()
{
    const QString base = QStringLiteral(XW_API_BASE_URL);
    QVERIFY(base.startsWith(QLatin1String("http://")) && base.endsWith(QLatin1Char('/')));
    QCOMPARE(WebApiBase::baseUrl(), base);
    // apiUrl joins base, prefix and path, e.g. base + "api/v1/" + "user/login".
    QCOMPARE(WebApiBase::apiUrl(WebApiBase::kPrefixApiV1, "user/login"), base + "api/v1/user/login");
    QCOMPARE(WebApiBase::apiUrl(WebApiBase::kPrefixPcV1, "class/list"), base + "pc/v1/class/list");
    QCOMPARE(WebApiBase::apiUrl(WebApiBase::kPrefixPcV2, "soft/exit"), base + "pc/v2/soft/exit");
}

void TestWebApiBase::platformDefault()
{
    // A null and an empty platform both fall back to the default; any non-empty value wins.
    QCOMPARE(WebApiBase::platformOr(QString(), "1"), QStringLiteral("1"));
    QCOMPARE(WebApiBase::platformOr(QStringLiteral(""), "2"), QStringLiteral("2"));
    QCOMPARE(WebApiBase::platformOr(QStringLiteral("3"), "1"), QStringLiteral("3"));
}

void TestWebApiBase::callSendsFieldsInKeyOrderWithOwner()
{
    TestHttpServer server;
    QVERIFY(server.start());
    QObject owner;
    WebApiProbe service(server.url("pc/v1/class/member/list"), &owner, &owner);
    QCOMPARE(service.owner(), &owner);
    QCOMPARE(service.client(), LNHttpClient::instance());

    QObject* seenOwner = nullptr;
    int calls = 0;
    // The lambda captures locals by reference; QTRY_COMPARE keeps the event loop running here
    // until it has run, so the locals outlive the call.
    QVERIFY(service.getList(QStringLiteral("explicit"), QString(), 7, [&](QObject* o, QNetworkReply*) {
        seenOwner = o;
        ++calls;
    }));
    QTRY_COMPARE(calls, 1);
    QCOMPARE(seenOwner, &owner);
    const TestHttpRequest& req = server.requests.first();
    // Parts go out in key order, however they were added: bid, page_size, platform, token. The
    // indexes below follow that order.
    QCOMPARE(req.partNames(), (QList<QByteArray> { "bid", "page_size", "platform", "token" }));
    const QList<TestHttpPart> parts = req.parts();
    QCOMPARE(parts.at(0).body, QByteArray("7"));
    // Index 2 is platform: none was given, so the default "1" was sent.
    QCOMPARE(parts.at(2).body, QByteArray("1"));
    QCOMPARE(parts.at(3).body, QByteArray("explicit"));
}

void TestWebApiBase::tokenRules()
{
    TestHttpServer server;
    QVERIFY(server.start());
    WebApiProbe service(server.url("pc/v1/x"), nullptr, nullptr);
    int calls = 0;
    const LNHttpCallback count = [&](QObject*, QNetworkReply*) { ++calls; };

    // No one signed in: the token part is there, empty.
    UserInfo* user = AppGlobal::instance()->userInfo();
    // The global user may not exist yet, so its token is cleared only if there is one.
    if (user)
        user->setToken(QString());
    // With no token anywhere, tokenFor gives a null string, yet the request still carries a token
    // part with an empty body.
    QVERIFY(WebApiBase::tokenFor().isNull());
    QVERIFY(service.getList(QString(), QStringLiteral("2"), 1, count));
    QTRY_COMPARE(calls, 1);
    QList<TestHttpPart> parts = server.requests.at(0).parts();
    QCOMPARE(parts.at(3).name, QByteArray("token"));
    QCOMPARE(parts.at(3).body, QByteArray());
    QCOMPARE(parts.at(2).body, QByteArray("2"));

    // Signed in: the user's token unless the caller gives one.
    if (!user) {
        // initUserInfo returns 0 here; the user is created only if the first half of the test
        // found none.
        QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
        user = AppGlobal::instance()->userInfo();
    }
    QVERIFY(user);
    user->setToken(QStringLiteral("user-token"));
    QCOMPARE(WebApiBase::tokenFor(), QStringLiteral("user-token"));
    // A token passed by the caller takes precedence over the user's.
    QCOMPARE(WebApiBase::tokenFor(QStringLiteral("mine")), QStringLiteral("mine"));
    QVERIFY(service.getList(QString(), QString(), 1, count));
    QTRY_COMPARE(calls, 2);
    parts = server.requests.at(1).parts();
    QCOMPARE(parts.at(3).body, QByteArray("user-token"));
    // Cleared so that later code in the same process does not inherit the token.
    user->setToken(QString());
}

void TestWebApiBase::emptyUrlIsNotSent()
{
    WebApiProbe service(QString(), nullptr, nullptr);
    int calls = 0;
    // With an empty url, post returns nullptr and the callback is never called.
    QCOMPARE(service.getList(QString(), QString(), 1, [&](QObject*, QNetworkReply*) { ++calls; }), nullptr);
    // A zero wait processes pending events once, so a queued callback would have run before the
    // count is checked.
    QTest::qWait(0);
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(TestWebApiBase)
#include "tst_webapibase.moc"
