// The services against the stand-in platform server (xw-sandbox on free
// ports): a real login with its sign, then content calls whose replies are
// read with their result classes or mapped with LNJson.
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "webapi/account/UserLoginResult.h"
#include "webapi/account/WebApiUser.h"
#include "webapi/base/WebApiMetaTypes.h"
#include "webapi/classes/WebApiClass.h"
#include "webapi/classes/WebApiClassListResult.h"
#include "webapi/classes/WebApiGradeListResult.h"
#include "webapi/courses/WebApiCommon.h"
#include "webapi/courses/WebApiKaishuCategory.h"
#include "webapi/courses/WebApiNewChujiCategory.h"
#include "webapi/courses/WebApiQimengCategoryItem.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdian.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLResult.h"
#include "webapi/hanzijiazu/WebApiHanzijiazu.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassList.h"
#include "webapi/materials/MaterialListResult.h"
#include "webapi/materials/WebApiKWML2Result.h"
#include "webapi/materials/WebApiKWMLResult.h"
#include "webapi/materials/WebApiMaterials.h"
#include "webapi/mingtie/WebApiMingtie.h"
#include "webapi/mingtie/WebApiMingtieZTListResult.h"
#include "webapi/school/SchoolNetworkListResult.h"
#include "webapi/school/WAPIUpdateCheckResult.h"
#include "webapi/school/WebApiSchool.h"
#include "webapi/yingbi/WebApiYingbiBihua.h"
#include "webapi/yingbi/WebApiYingbiBihuaItem.h"
#include "webapi/zishi/WebApiZishi.h"
#include "webapi/zishi/WebApiZishiCatalogListResult.h"

#include <QNetworkReply>
#include <QtTest>

#include <functional>

using SandboxCall = std::function<LNHttpRequest*(QObject* owner, const LNHttpCallback& callback)>;
// Builds the result from the reply; the number of records read, or -code on failure.
using SandboxJudge = std::function<int(QNetworkReply* reply)>;
// The std::function types are declared as meta-types so they can be used as QtTest data columns.
Q_DECLARE_METATYPE(SandboxCall)
Q_DECLARE_METATYPE(SandboxJudge)

namespace {

// The judge builds Result straight from the network reply. On code 200 it returns the number of
// items. Otherwise it returns the negated code, so for example a 401 becomes -401, which stays
// below every atLeast used in contentCalls_data.
template <class Result> SandboxJudge countItems()
{
    return [](QNetworkReply* reply) {
        Result result(reply);
        return result.code() == 200 ? int(result.items().size()) : -result.code();
    };
}

// Plain envelope, then LNJson onto an item class, the way the view controllers do it.
template <class Item> SandboxJudge mapped(const QString& path, std::function<int(Item*)> count)
{
    // The envelope is read with LNJsonResult first. A non-200 code is returned negated, just as
    // countItems does.
    return [path, count](QNetworkReply* reply) {
        LNJsonResult result(reply);
        if (result.code() != 200)
            return -result.code();
        // LNJson maps the envelope's data, at path, onto Item. If nothing can be built, the result
        // is 0, so a row with atLeast 1 fails.
        QScopedPointer<Item> item(LNJson::fromJson<Item>(result.data(), path));
        return item ? count(item.data()) : 0;
    };
}

} // namespace

// The sandbox runs for the whole test class. The login slot comes before contentCalls, and QtTest
// runs slots in the order they are declared.
class TestWebApiSandbox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wrongPasswordIsRefused();
    void loginSignsAndReadsTheAccount();
    void contentCalls_data();
    void contentCalls();

private:
    int run(const SandboxCall& call, const SandboxJudge& judge);

    SandboxProcess m_sandbox;
};

// The order matters. Meta-types are registered before any mapping. The sandbox must be running
// before its URL is set as the API base. User info is then initialized, and 0 is expected.
void TestWebApiSandbox::initTestCase()
{
    WebApiMetaTypes::registerAll();
    QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
    WebApiBase::setBaseUrlForTests(m_sandbox.apiBaseUrl());
    QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
}

void TestWebApiSandbox::cleanupTestCase()
{
    // Clears the base URL that initTestCase set for the sandbox.
    WebApiBase::setBaseUrlForTests(QString());
}

// Starts one call and waits up to 30 seconds for its callback. The API objects are created as
// children of owner, so they are deleted when run returns. INT_MIN stands for a call that did not
// start or a reply that never arrived, and it is below every atLeast.
int TestWebApiSandbox::run(const SandboxCall& call, const SandboxJudge& judge)
{
    QObject owner;
    bool done = false;
    int outcome = 0;
    // The callback captures done and outcome by reference. That is why run must wait here until
    // the callback has fired.
    if (!call(&owner, [&](QObject*, QNetworkReply* reply) {
            outcome = judge(reply);
            done = true;
        }))
        return INT_MIN;
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        return INT_MIN;
    return outcome;
}

void TestWebApiSandbox::wrongPasswordIsRefused()
{
    // Stays 0 until the callback runs, so the retry loop below waits for any reply at all.
    int code = 0;
    QString msg;
    QObject owner;
    WebApiUser api(&owner, &owner);
    WebApiUser::LoginParams p;
    p.username = QString::fromLatin1(SandboxProcess::kDemoTeacherPhone);
    p.password = QStringLiteral("not-the-password");
    QVERIFY(api.login(&p, [&](QObject*, QNetworkReply* reply) {
        UserLoginResult result(reply);
        code = result.code();
        msg = result.msg();
    }));
    QTRY_VERIFY_WITH_TIMEOUT(code != 0, 30000);
    // Only checks that the login was refused and that a message came with it. The exact code is
    // not fixed.
    QVERIFY(code != 200);
    QVERIFY(!msg.isEmpty());
}

void TestWebApiSandbox::loginSignsAndReadsTheAccount()
{
    QString token;
    QString nickname;
    int cache = -1;
    int code = 0;
    QObject owner;
    WebApiUser api(&owner, &owner);
    WebApiUser::LoginParams p;
    p.username = QString::fromLatin1(SandboxProcess::kDemoTeacherPhone);
    p.password = QString::fromLatin1(SandboxProcess::kDemoPassword);
    // The app version is sent with the login parameters together with the sandbox demo account's
    // credentials.
    p.app_version = QStringLiteral("2.0.7");
    QVERIFY(api.login(&p, [&](QObject*, QNetworkReply* reply) {
        UserLoginResult result(reply);
        code = result.code();
        token = result.login_token();
        nickname = result.nickname();
        cache = result.offschool_cache();
    }));
    // The callback writes code, token, nickname and cache, and QTRY keeps the event loop running
    // until code is set.
    QTRY_VERIFY_WITH_TIMEOUT(code != 0, 30000);
    QCOMPARE(code, 200);
    QVERIFY(!token.isEmpty());
    QCOMPARE(nickname, QStringLiteral("王老师"));
    QCOMPARE(cache, 1);
    // The token is stored in the shared user info so that the content calls, which run later, go
    // out as the logged-in user.
    AppGlobal::instance()->userInfo()->setToken(token);
}

void TestWebApiSandbox::contentCalls_data()
{
    // Each row gives a call that starts a request, a judge that turns the reply into a number, and
    // the least value that number may take.
    QTest::addColumn<SandboxCall>("call");
    QTest::addColumn<SandboxJudge>("judge");
    QTest::addColumn<int>("atLeast");
    using CB = const LNHttpCallback&;
    // The lambdas below capture this string by value ([=]), so it lives on inside each SandboxCall
    // after this function returns.
    const QString two = QStringLiteral("2");

    // atLeast 0 lets the class list come back empty, but an error code still fails because it
    // becomes negative.
    QTest::newRow("getClassList") << SandboxCall(
        [](QObject* o, CB cb) { return (new WebApiClass(o, o))->getClassList(2, 2, cb); })
                                  << countItems<WebApiClassListResult>() << 0;
    QTest::newRow("getGradeList") << SandboxCall(
        [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->getGradeList(two, cb); })
                                  << countItems<WebApiGradeListResult>() << 1;
    QTest::newRow("getNetworkList") << SandboxCall(
        [=](QObject* o, CB cb) { return (new WebApiSchool(o, o))->getNetworkList(two, cb); })
                                    << countItems<SchoolNetworkListResult>() << 1;
    // Here the judge returns the version code, not a count, so the server must answer with version
    // 207 or higher.
    QTest::newRow("checkVersion") << SandboxCall([](QObject* o, CB cb) {
        return (new WebApiSchool(o, o))->checkVersion(QStringLiteral("207"), cb);
    }) << SandboxJudge([](QNetworkReply* reply) {
        WAPIUpdateCheckResult result(reply);
        return result.code() == 200 ? result.version_code() : -result.code();
    }) << 207;
    QTest::newRow("getMaterialList") << SandboxCall(
        [](QObject* o, CB cb) { return (new WebApiMaterials(o, o))->getMaterialList(cb); })
                                     << countItems<MaterialListResult>() << 1;
    QTest::newRow("getYingbiHighCate 1") << SandboxCall([](QObject* o, CB cb) {
        return (new WebApiMaterials(o, o))->getYingbiHighCate(1, cb);
    }) << countItems<WebApiKWMLResult>() << 1;
    // The same call with 2 is read with the KWML2 result class instead of KWML.
    QTest::newRow("getYingbiHighCate 2") << SandboxCall([](QObject* o, CB cb) {
        return (new WebApiMaterials(o, o))->getYingbiHighCate(2, cb);
    }) << countItems<WebApiKWML2Result>() << 1;
    QTest::newRow("getZishiCatalogList") << SandboxCall(
        [=](QObject* o, CB cb) { return (new WebApiZishi(o, o))->getZishiCatalogList(two, QStringLiteral("zz"), cb); })
                                         << countItems<WebApiZishiCatalogListResult>() << 1;
    QTest::newRow("getZuopinList") << SandboxCall([=](QObject* o, CB cb) {
        return (new WebApiMingtie(o, o))->getZuopinList(QString(), two, QStringLiteral("ks"), cb);
    }) << countItems<WebApiMingtieZTListResult>()
                                   << 1;
    QTest::newRow("getTvClass") << SandboxCall(
        [=](QObject* o, CB cb) { return (new WebApiHanzijiazu(o, o))->getTvClass(two, cb); })
                                << countItems<WebApiHanzijiazuClassList>() << 1;
    QTest::newRow("getGuoxueOffschoolCatalogList") << SandboxCall(
        [](QObject* o, CB cb) { return (new WebApiGuoxuejingdian(o, o))->getGuoxueOffschoolCatalogList(2, cb); })
                                                   << countItems<WebApiGuoxuejingdianMLResult>() << 1;
    QTest::newRow("getPrimaryCategory") << SandboxCall([=](QObject* o, CB cb) {
        return (new WebApiCommon(o, o))->getPrimaryCategory(two, cb);
    }) << mapped<WebApiNewChujiCategory>(QString(), [](WebApiNewChujiCategory* c) { return int(c->list().size()); })
                                        << 1;
    QTest::newRow("getChujiCategory") << SandboxCall([=](QObject* o, CB cb) {
        return (new WebApiCommon(o, o))->getChujiCategory(two, QStringLiteral("1"), cb);
    }) << mapped<WebApiKaishuCategory>(QString(), [](WebApiKaishuCategory* c) { return int(c->list().size()); })
                                      << 1;
    // The path "list.0" maps the first element of the data's list. The row passes only if that
    // element has a title.
    QTest::newRow("getQimengList") << SandboxCall([=](QObject* o, CB cb) {
        return (new WebApiCommon(o, o))->getQimengList(two, cb);
    }) << mapped<WebApiQimengCategoryItem>(QStringLiteral("list.0"), [](WebApiQimengCategoryItem* c) {
        return c->title().isEmpty() ? 0 : 1;
    }) << 1;
    QTest::newRow("getJbbh") << SandboxCall([=](QObject* o, CB cb) {
        return (new WebApiYingbiBihua(o, o))->getJbbh(two, QString(), cb);
    }) << mapped<WebApiYingbiBihuaItem>(QStringLiteral("list.0"), [](WebApiYingbiBihuaItem* c) {
        return int(c->sub_cate().size());
    }) << 1;
}

// A failed row prints the outcome, which shows a negated error code, INT_MIN for no reply, or a
// count that is too small.
void TestWebApiSandbox::contentCalls()
{
    QFETCH(SandboxCall, call);
    QFETCH(SandboxJudge, judge);
    QFETCH(int, atLeast);
    const int outcome = run(call, judge);
    QVERIFY2(outcome >= atLeast, qPrintable(QStringLiteral("outcome %1").arg(outcome)));
}

// The tests need an event loop for the network replies but no GUI.
QTEST_GUILESS_MAIN(TestWebApiSandbox)
#include "tst_webapi_sandbox.moc"
