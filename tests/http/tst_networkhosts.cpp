/*
 * Tests how the global AppGlobal object turns a host-list reply into its list of network hosts and
 * picks the current one. Each case writes a "VideoHost" value to the config, feeds reply bytes
 * through SchoolNetworkListResult into applyNetworkHostList, and then checks the
 * networkHostsChanged signal (its code and message arguments), the host items, their checked flags
 * and the saved value. All cases share one fresh database opened in initTestCase and the one
 * AppGlobal instance, with no per-case reset, so a case starts from whatever list the previous one
 * left. The last case sends a real request to a local test server instead of feeding bytes in.
 */
#include "tests/support/FreshSettings.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/NetworkHostItem.h"
#include "tests/support/TestHttpServer.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/school/SchoolNetworkListResult.h"

#include <QFile>
#include <QtTest>

namespace {

// Shared two-host reply: the first url carries a port and the second does not, so the cases can
// tell from the url which host was chosen.
const QByteArray kTwoHosts
    = R"({"code":200,"msg":"ok","data":[{"name":"电信","url":"a.example:8080"},{"name":"联通","url":"b.example"}]})";

// A host-list result as the continuation builds it, from reply bytes.
void applyBody(const QByteArray& body)
{
    // The result has no parent and lives only for this call, after applyNetworkHostList has read
    // it.
    SchoolNetworkListResult result(nullptr);
    result.deserialize(body);
    AppGlobal::instance()->applyNetworkHostList(result);
}

QString savedHost()
{
    // The saved host as the config holds it, or an empty string when the key is absent.
    return AppGlobal::instance()->config()->getValue(QStringLiteral("VideoHost"), QString()).toString();
}

QList<bool> checkedFlags()
{
    // One flag per host in list order, so comparing with an expected list checks every host's flag
    // at once.
    QList<bool> flags;
    for (NetworkHostItem* host : AppGlobal::instance()->networkHosts())
        flags.append(host->checked());
    return flags;
}

} // namespace

class TestNetworkHosts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestSettings::openFreshDatabase(&error), qPrintable(error));
    }
    void cleanupTestCase() { MainDBContext::closeDatabase(); }

    void savedHostIsChecked_data();
    void savedHostIsChecked();
    void emptyListChecksNothing();
    void failureKeepsTheOldList();
    void newListReplacesTheOld();
    void loadAsksTheServer();
};

void TestNetworkHosts::savedHostIsChecked_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QString>("savedAfter");
    // A saved value that matches a url checks that host; one that matches nothing, or an empty
    // one, falls back to the first host and rewrites the saved value, e.g. "gone.example" becomes
    // "a.example:8080".
    QTest::newRow("saved matches the second") << "b.example" << QList<bool> { false, true } << "b.example";
    QTest::newRow("saved matches nothing") << "gone.example" << QList<bool> { true, false } << "a.example:8080";
    QTest::newRow("nothing saved") << "" << QList<bool> { true, false } << "a.example:8080";
}

void TestNetworkHosts::savedHostIsChecked()
{
    QFETCH(QString, saved);
    QFETCH(QList<bool>, checked);
    QFETCH(QString, savedAfter);
    // The saved host must be in the config before the reply is applied, because applying is when
    // the match is made.
    QVERIFY(AppGlobal::instance()->config()->setValue(QStringLiteral("VideoHost"), saved));

    // Attached before applying so the single emission is caught; its arguments are the reply's
    // code and message.
    QSignalSpy changed(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
    applyBody(kTwoHosts);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 200);
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("ok"));

    const QList<NetworkHostItem*> hosts = AppGlobal::instance()->networkHosts();
    QCOMPARE(hosts.size(), 2);
    QCOMPARE(hosts.at(0)->name(), QString::fromUtf8("电信"));
    QCOMPARE(hosts.at(0)->url(), QStringLiteral("a.example:8080"));
    QCOMPARE(hosts.at(1)->name(), QString::fromUtf8("联通"));
    QCOMPARE(checkedFlags(), checked);
    QCOMPARE(savedHost(), savedAfter);
    QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), savedAfter);
    // The current host is the item whose flag is true: indexOf(true) gives 1 for the first row and
    // 0 for the other two.
    QCOMPARE(AppGlobal::instance()->currentNetworkHost(), hosts.at(checked.indexOf(true)));
}

void TestNetworkHosts::emptyListChecksNothing()
{
    QVERIFY(AppGlobal::instance()->config()->setValue(QStringLiteral("VideoHost"), QStringLiteral("b.example")));
    applyBody(kTwoHosts);
    // Started after the two-host list is in place, so only the empty reply's emission is counted.
    QSignalSpy changed(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
    applyBody(R"({"code":200,"msg":"","data":[]})");
    QCOMPARE(changed.count(), 1);
    QVERIFY(AppGlobal::instance()->networkHosts().isEmpty());
    QCOMPARE(AppGlobal::instance()->currentNetworkHost(), nullptr);
    QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), QString());
    // An empty list clears the current host but keeps the saved value, unlike the no-match rows
    // above, which rewrite it.
    QCOMPARE(savedHost(), QStringLiteral("b.example"));
}

void TestNetworkHosts::failureKeepsTheOldList()
{
    QVERIFY(AppGlobal::instance()->config()->setValue(QStringLiteral("VideoHost"), QStringLiteral("b.example")));
    applyBody(kTwoHosts);
    // Keeps the item pointers, so the later comparison shows the very same objects stayed.
    const QList<NetworkHostItem*> before = AppGlobal::instance()->networkHosts();

    QSignalSpy changed(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
    // A non-200 code still emits once with the server's code and message, while the list and
    // current host stay as they were.
    applyBody(R"({"code":500,"msg":"服务器维护"})");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 500);
    QCOMPARE(changed.first().at(1).toString(), QString::fromUtf8("服务器维护"));
    QCOMPARE(AppGlobal::instance()->networkHosts(), before);
    QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), QStringLiteral("b.example"));

    // A reply that never held an envelope is a failure too.
    applyBody("<html></html>");
    QCOMPARE(changed.count(), 2);
    // Only that the code differs from 200 is checked for bytes that are not JSON.
    QVERIFY(changed.last().at(0).toInt() != 200);
    QCOMPARE(AppGlobal::instance()->networkHosts(), before);
}

void TestNetworkHosts::newListReplacesTheOld()
{
    applyBody(kTwoHosts);
    // QPointer turns null once the item is destroyed, showing that replaced items are deleted.
    QPointer<NetworkHostItem> old = AppGlobal::instance()->networkHosts().first();
    applyBody(R"({"code":200,"msg":"ok","data":[{"name":"移动","url":"c.example"}]})");
    QCOMPARE(AppGlobal::instance()->networkHosts().size(), 1);
    QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), QStringLiteral("c.example"));
    // QTRY_VERIFY runs the event loop while retrying, so a deletion deferred through deleteLater
    // also passes.
    QTRY_VERIFY(old.isNull());
}

void TestNetworkHosts::loadAsksTheServer()
{
    TestHttpServer server;
    QVERIFY(server.start());
    server.script(TestHttpReply::json(kTwoHosts));
    // Points every service at the local server; cleared right after the wait so later code does
    // not keep using it.
    WebApiBase::setBaseUrlForTests(server.url());
    QVERIFY(AppGlobal::instance()->config()->setValue(QStringLiteral("VideoHost"), QStringLiteral("b.example")));

    QSignalSpy changed(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
    AppGlobal::instance()->loadNetworkHost();
    // Runs the event loop until the reply has been applied, or until QSignalSpy's default
    // five-second timeout.
    QVERIFY(changed.wait());
    WebApiBase::setBaseUrlForTests(QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 200);

    QCOMPARE(server.requests.size(), 1);
    const TestHttpRequest& req = server.requests.first();
    QCOMPARE(req.target, QByteArray("/pc/v1/offschool/network/list"));
    // Form parts go out in key order, so platform comes before token; the platform sent is "2".
    QCOMPARE(req.partNames(), (QList<QByteArray> { "platform", "token" }));
    QCOMPARE(req.parts().first().body, QByteArray("2"));
    QCOMPARE(AppGlobal::instance()->getCurrentNetworkHostHost(), QStringLiteral("b.example"));
}

QTEST_GUILESS_MAIN(TestNetworkHosts)
#include "tst_networkhosts.moc"
