// Every service operation on the wire: endpoint path, the multipart fields
// (names, wire order, chosen values), the token and platform rules, and the
// "sign" of the account calls checked against an MD5 computed here.
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonParam.h"
#include "LNTools/LNTool.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/UserInfo.h"
#include "tests/support/TestHttpServer.h"
#include "webapi/account/WebApiUser.h"
#include "webapi/classes/WebApiClass.h"
#include "webapi/classes/WebApiClassListResult.h"
#include "webapi/classes/WebApiTeacher.h"
#include "webapi/courses/WebApiCommon.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdian.h"
#include "webapi/hanzijiazu/WebApiHanzijiazu.h"
#include "webapi/materials/WebApiMaterials.h"
#include "webapi/mingtie/WebApiMingtie.h"
#include "webapi/school/WebApiSchool.h"
#include "webapi/shuowenjiezi/WebApiShuowenjiezi.h"
#include "webapi/yingbi/WebApiYingbiBihua.h"
#include "webapi/yingbi/WebApiYingbiPianpang.h"
#include "webapi/zishi/WebApiZishi.h"

#include <QCryptographicHash>
#include <QNetworkReply>
#include <QtTest>

#include <functional>

using ServiceCall = std::function<LNHttpRequest*(QObject* owner, const LNHttpCallback& callback)>;
using FieldValues = QMap<QString, QString>;
// The metatype declarations let QTest data columns hold the std::function and QMap aliases. QFETCH
// needs them.
Q_DECLARE_METATYPE(ServiceCall)
Q_DECLARE_METATYPE(FieldValues)

namespace {

// signedIn() sets this token on the signed-in user. Rows that list "token" without a value are
// compared against it.
const QString kUserToken = QStringLiteral("tk-teacher-0001");
// initTestCase stores this under "MacAddress", and login is expected to send it back as
// pc_mac_address.
const QString kMac = QStringLiteral("0A-1B-2C-3D-4E-5F");

// Computes the sign independently of the service: MD5 over the UTF-8 bytes, hex-encoded and
// upper-cased, which always gives 32 characters from 0-9 and A-F.
QString md5Upper(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

// Sends every service call to a local test server and inspects the recorded multipart request.
// QtTest runs these private slots in declaration order, and several tests depend on that order.
class TestWebApiServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // This runs before signedIn(), while no user exists, so the token part is expected to be
    // empty.
    void noSignedInUserSendsAnEmptyToken();
    // From here on, a user with kUserToken is signed in. Every later test that expects the
    // signed-in token relies on this slot having run first.
    void signedIn();
    void catalogueOnTheWire_data();
    void catalogueOnTheWire();
    void nullRecordSendsNothing_data();
    void nullRecordSendsNothing();
    void sendSmsSign();
    void loginDefaultsAndSign();
    void registerAndResetDefaults_data();
    void registerAndResetDefaults();
    void modifyPasswordSign();
    void signRules();
    void continuationBuildsTheResult();
    void tokenExpiredSkipsTheData();
    void cleanupTestCase();

private:
    // Runs one call against the test server and returns the request it received.
    TestHttpRequest roundTrip(const ServiceCall& call);
    // Maps each part name to its UTF-8 body. If a name occurred twice, QMap::insert would keep
    // only the later body, so order and duplicates are checked through partNames() instead.
    static QMap<QString, QString> partValues(const TestHttpRequest& request);

    // Records every request it receives. script() sets the reply for the next request.
    TestHttpServer m_server;
};

void TestWebApiServices::initTestCase()
{
    // The server must be listening before its URL is handed to the services below.
    QVERIFY(m_server.start());
    // Test seam: services built from now on talk to the test server.
    WebApiBase::setBaseUrlForTests(m_server.url());
    QString error;
    // Login reads the MAC address from this database, so it has to be open before any request is
    // made.
    QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
    QVERIFY(MainDBContext::instance()->setValue(QStringLiteral("MacAddress"), kMac));
}

void TestWebApiServices::cleanupTestCase()
{
    // Restores the real base URL and closes the database so no state outlives the test case.
    WebApiBase::setBaseUrlForTests(QString());
    MainDBContext::closeDatabase();
}

TestHttpRequest TestWebApiServices::roundTrip(const ServiceCall& call)
{
    // A stack object passed to the service as its owner. The callback must later report this same
    // pointer.
    QObject owner;
    // The count before the call lets the check below require exactly one new request.
    const int before = m_server.requests.size();
    int calls = 0;
    QObject* seenOwner = nullptr;
    // The callback only counts its invocations and remembers the owner. The reply is not read
    // here.
    LNHttpRequest* request = call(&owner, [&](QObject* o, QNetworkReply* reply) {
        ++calls;
        seenOwner = o;
        Q_UNUSED(reply)
    });
    // A null request means nothing was sent. The empty result makes every comparison in the caller
    // fail.
    if (!request)
        return TestHttpRequest();
    // The continuation runs once, with the service's owner.
    if (!QTest::qWaitFor([&] { return calls > 0; }, 5000))
        return TestHttpRequest();
    // Any deviation — a second callback, another owner, or zero or two requests — yields an empty
    // request, so catalogueOnTheWire's method check fails.
    if (calls != 1 || seenOwner != &owner || m_server.requests.size() != before + 1)
        return TestHttpRequest();
    // Since exactly one request arrived during this call, the last recorded request is it.
    return m_server.requests.last();
}

QMap<QString, QString> TestWebApiServices::partValues(const TestHttpRequest& request)
{
    QMap<QString, QString> values;
    for (const TestHttpPart& part : request.parts())
        values.insert(QString::fromUtf8(part.name), QString::fromUtf8(part.body));
    return values;
}

void TestWebApiServices::noSignedInUserSendsAnEmptyToken()
{
    // This only holds because the slot runs before signedIn().
    QVERIFY(!AppGlobal::instance()->userInfo());
    const TestHttpRequest req = roundTrip([](QObject* owner, const LNHttpCallback& cb) {
        return (new WebApiClass(owner, owner))->getGradeList(QStringLiteral("2"), cb);
    });
    QCOMPARE(req.method, QByteArray("POST"));
    const QList<TestHttpPart> parts = req.parts();
    // Exactly two parts: platform comes before token on the wire, in ascending name order.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0).name, QByteArray("platform"));
    QCOMPARE(parts.at(1).name, QByteArray("token"));
    // The token part is present even with no user, but its body is empty.
    QCOMPARE(parts.at(1).body, QByteArray());
}

void TestWebApiServices::signedIn()
{
    // initUserInfo() is expected to return 0. Setting the token afterwards makes it the value that
    // token-less records fall back to.
    QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
    AppGlobal::instance()->userInfo()->setToken(kUserToken);
}

void TestWebApiServices::catalogueOnTheWire_data()
{
    QTest::addColumn<ServiceCall>("call");
    QTest::addColumn<QString>("path");
    // The fields in the order the operation inserts them.
    QTest::addColumn<QStringList>("fields");
    // Values of some of them, as sent.
    QTest::addColumn<FieldValues>("values");

    // The signed-in token, copied into the expectation maps of rows whose record has no token.
    const QString tok = kUserToken;
    // Adds one data row: the call to make, the endpoint path without a leading slash, the field
    // names, and the values to check.
    auto row = [](const char* name, ServiceCall call, const char* path, const QStringList& fields,
                   const FieldValues& values) {
        QTest::newRow(name) << call << QString::fromLatin1(path) << fields << values;
    };
    using CB = const LNHttpCallback&;
    // `none` is a null QString. Rows that pass it as platform expect "1", a null token gets the
    // signed-in token, and a null code is sent as an empty part.
    const QString two = QStringLiteral("2");
    const QString none;

    // ---- classes
    row("createClass",
        [](QObject* o, CB cb) {
            WebApiClass::CreateClassParams p;
            p.nickname = QStringLiteral("王老师");
            p.banji_name = QStringLiteral("三年级二班");
            return (new WebApiClass(o, o))->createClass(&p, cb);
        },
        "pc/v2/class/offschool/create", { "token", "platform", "nickname", "banji_name" },
        { { "token", tok }, { "platform", "1" }, { "nickname", "王老师" }, { "banji_name", "三年级二班" } });
    // The platform is given as "2" and both parts are checked.
    row("getClassCount", [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->getClassCount(two, cb); },
        "pc/v1/class/count", { "token", "platform" }, { { "token", tok }, { "platform", "2" } });
    // Integer arguments travel as decimal text: 2 becomes platform "2" and 7 becomes type "7".
    row("getClassList", [](QObject* o, CB cb) { return (new WebApiClass(o, o))->getClassList(2, 7, cb); },
        "pc/v1/class/list", { "token", "platform", "type" }, { { "platform", "2" }, { "type", "7" } });
    // A null platform makes the service send "1". The bid integer 5012 is sent as "5012".
    row("getClassMemberCount",
        [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->getClassMemberCount(none, 5012, cb); },
        "pc/v1/class/member/count", { "token", "platform", "bid" }, { { "platform", "1" }, { "bid", "5012" } });
    // A given platform "3" is sent unchanged, and so is a negative bid: -4 becomes "-4".
    row("getClassMemberCount platform given",
        [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->getClassMemberCount(QStringLiteral("3"), -4, cb); },
        "pc/v1/class/member/count", { "token", "platform", "bid" }, { { "platform", "3" }, { "bid", "-4" } });
    row("getGradeList", [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->getGradeList(two, cb); },
        "pc/v1/class/grade/list", { "token", "platform" }, { { "platform", "2" } });
    row("getInternalClassList",
        [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->getInternalClassList(two, cb); },
        "pc/v1/class/class/list", { "token", "platform" }, { { "platform", "2" } });
    // The record leaves platform unset, so "1" is expected alongside the three given strings.
    row("getClassMemberList",
        [](QObject* o, CB cb) {
            WebApiClass::ClassMemberListParams p;
            p.bid = QStringLiteral("5012");
            p.page = QStringLiteral("2");
            p.page_size = QStringLiteral("9");
            return (new WebApiClass(o, o))->getClassMemberList(&p, cb);
        },
        "pc/v1/class/member/list", { "token", "platform", "bid", "page", "page_size" },
        { { "platform", "1" }, { "bid", "5012" }, { "page", "2" }, { "page_size", "9" } });
    // deleteClass takes the platform as an argument and sends both it and bid.
    row("deleteClass", [=](QObject* o, CB cb) { return (new WebApiClass(o, o))->deleteClass(two, 5012, cb); },
        "pc/v1/class/delete", { "token", "platform", "bid" }, { { "platform", "2" }, { "bid", "5012" } });

    // ---- homework
    row("assignHomework",
        [](QObject* o, CB cb) {
            // All ten fields are sent even though title, material_id and several others are never
            // set. Those unset ones arrive as empty bodies.
            WebApiTeacher::AssignHomeworkParams p;
            p.platform = QStringLiteral("2");
            p.bid = QStringLiteral("5012");
            p.type = QStringLiteral("1");
            p.remark = QStringLiteral("每个字写三遍，注意横平竖直。");
            return (new WebApiTeacher(o, o))->assignHomework(&p, cb);
        },
        "pc/v2/teacher/homework/offschool/assign",
        { "token", "platform", "material_id", "bid", "type", "title", "remark", "lesson_code", "start_time",
            "end_time" },
        { { "platform", "2" }, { "bid", "5012" }, { "type", "1" }, { "remark", "每个字写三遍，注意横平竖直。" },
            { "title", "" }, { "material_id", "" } });
    // The work id integer 88021 is sent as the text "88021".
    row("deleteHomework", [=](QObject* o, CB cb) { return (new WebApiTeacher(o, o))->deleteHomework(two, 88021, cb); },
        "pc/v1/teacher/homework/delete", { "token", "platform", "work_id" }, { { "work_id", "88021" } });
    row("getHomeworkList",
        [](QObject* o, CB cb) {
            // A token set in the record replaces the signed-in token. Its unset platform still
            // becomes "1".
            WebApiTeacher::HomeworkListParams p;
            p.token = QStringLiteral("tk-explicit");
            p.bid = QStringLiteral("5012");
            p.page = QStringLiteral("1");
            p.page_size = QStringLiteral("200");
            return (new WebApiTeacher(o, o))->getHomeworkList(&p, cb);
        },
        "pc/v1/teacher/homework/list", { "token", "platform", "bid", "page", "page_size" },
        { { "token", "tk-explicit" }, { "platform", "1" }, { "page_size", "200" } });
    // Only work_id and page_size are checked; the token falls back to the signed-in one.
    row("getHomeworkCheckList",
        [](QObject* o, CB cb) {
            WebApiTeacher::HomeworkCheckListParams p;
            p.platform = QStringLiteral("2");
            p.work_id = QStringLiteral("88021");
            p.page = QStringLiteral("1");
            p.page_size = QStringLiteral("8");
            return (new WebApiTeacher(o, o))->getHomeworkCheckList(&p, cb);
        },
        "pc/v1/teacher/homework/check", { "token", "platform", "work_id", "page", "page_size" },
        { { "work_id", "88021" }, { "page_size", "8" } });
    // star is a string in the record and is sent as given. The platform defaults to "1".
    row("remarkHomework",
        [](QObject* o, CB cb) {
            WebApiTeacher::RemarkHomeworkParams p;
            p.work_id = QStringLiteral("88021");
            p.sid = QStringLiteral("200311");
            p.remark = QStringLiteral("结构匀称，继续保持。");
            p.star = QStringLiteral("4");
            return (new WebApiTeacher(o, o))->remarkHomework(&p, cb);
        },
        "pc/v1/teacher/homework/remark", { "token", "platform", "work_id", "sid", "remark", "star" },
        { { "platform", "1" }, { "sid", "200311" }, { "remark", "结构匀称，继续保持。" }, { "star", "4" } });
    // The null platform argument becomes "1", and both integer ids are sent as text.
    row("getStudentHomeworkDetail",
        [=](QObject* o, CB cb) { return (new WebApiTeacher(o, o))->getStudentHomeworkDetail(none, 88021, 200311, cb); },
        "pc/v1/student/homework/detail", { "token", "platform", "work_id", "sid" },
        { { "platform", "1" }, { "work_id", "88021" }, { "sid", "200311" } });

    // ---- account (field lists only; values and signs below)
    row("login",
        [](QObject* o, CB cb) {
            // Login sends no token part at all, even though a user is signed in. Defaults and sign
            // are checked in loginDefaultsAndSign.
            WebApiUser::LoginParams p;
            p.username = QStringLiteral("13800138000");
            p.password = QStringLiteral("abc12345");
            return (new WebApiUser(o, o))->login(&p, cb);
        },
        "api/v1/user/login",
        { "username", "password", "app_version", "device_id", "device_system", "device_version", "device_name",
            "platform", "type", "pc_uuid", "pc_mac_address", "sign" },
        { { "username", "13800138000" } });
    row("reg",
        [](QObject* o, CB cb) {
            // Only the username is set. Register's default values and sign are checked in
            // registerAndResetDefaults.
            WebApiUser::RegisterParams p;
            p.username = QStringLiteral("13800138000");
            return (new WebApiUser(o, o))->reg(&p, cb);
        },
        "api/v1/user/register",
        { "username", "password", "app_version", "device_id", "device_system", "device_version", "device_name",
            "platform", "verify_code", "sign" },
        {});
    // sendSms sends just two parts: the mobile number and the sign over it.
    row("sendSms", [](QObject* o, CB cb) { return (new WebApiUser(o, o))->sendSms(QStringLiteral("13800138000"), cb); },
        "api/v1/user/sendsms", { "mobile", "sign" }, { { "mobile", "13800138000" } });
    row("resetPassword",
        [](QObject* o, CB cb) {
            // resetPassword sends the same fields as reg but goes to another endpoint.
            WebApiUser::RegisterParams p;
            p.username = QStringLiteral("13800138000");
            return (new WebApiUser(o, o))->resetPassword(&p, cb);
        },
        "api/v1/user/forget/password",
        { "username", "password", "app_version", "device_id", "device_system", "device_version", "device_name",
            "platform", "verify_code", "sign" },
        {});
    row("modifyPassword",
        [](QObject* o, CB cb) {
            // The record's token and platform are sent as given, not replaced by the signed-in
            // token or a default.
            WebApiUser::ModifyPasswordParams p;
            p.token = QStringLiteral("tk-record");
            p.password = QStringLiteral("old-pw");
            p.newpassword = QStringLiteral("new-pw");
            p.platform = QStringLiteral("2");
            return (new WebApiUser(o, o))->modifyPassword(&p, cb);
        },
        "api/v1/user/reset/password", { "token", "password", "newpassword", "platform", "sign" },
        { { "token", "tk-record" }, { "platform", "2" } });

    // ---- materials
    row("getMaterialList", [](QObject* o, CB cb) { return (new WebApiMaterials(o, o))->getMaterialList(cb); },
        "pc/v1/material/list", {}, {});
    // The platform is not set here; "1" is expected next to the two given codes.
    row("getLessonAudio",
        [](QObject* o, CB cb) {
            WebApiMaterials::LessonAudioParams p;
            p.lesson_code = QStringLiteral("1b03");
            p.material_id = QStringLiteral("3");
            return (new WebApiMaterials(o, o))->getLessonAudio(&p, cb);
        },
        "pc/v1/material/lesson/audio", { "token", "platform", "lesson_code", "material_id" },
        { { "platform", "1" }, { "lesson_code", "1b03" }, { "material_id", "3" } });
    row("getCharacterEnjoy",
        [](QObject* o, CB cb) {
            // The single-character Chinese value must arrive as its UTF-8 bytes.
            WebApiMaterials::CharacterParams p;
            p.character = QStringLiteral("永");
            return (new WebApiMaterials(o, o))->getCharacterEnjoy(&p, cb);
        },
        "pc/v1/material/character/enjoy", { "token", "platform", "character" },
        { { "platform", "1" }, { "character", "永" } });
    // This record sets platform "2", and that value is sent instead of the default.
    row("searchCharacter",
        [](QObject* o, CB cb) {
            WebApiMaterials::SearchCharacterParams p;
            p.platform = QStringLiteral("2");
            p.character = QStringLiteral("霜");
            p.material_id = QStringLiteral("3");
            return (new WebApiMaterials(o, o))->searchCharacter(&p, cb);
        },
        "pc/v1/material/character/search", { "token", "platform", "character", "material_id" },
        { { "platform", "2" }, { "character", "霜" } });
    // Only material_id is set in the record. The platform falls back to "1".
    row("getCharacterSearchHistory",
        [](QObject* o, CB cb) {
            WebApiMaterials::SearchHistoryParams p;
            p.material_id = QStringLiteral("3");
            return (new WebApiMaterials(o, o))->getCharacterSearchHistory(&p, cb);
        },
        "pc/v1/material/character/search/history", { "token", "platform", "material_id" }, { { "platform", "1" } });
    // No platform parameter is passed, yet "2" is expected: this operation supplies the value
    // itself.
    row("getJiegouList",
        [](QObject* o, CB cb) { return (new WebApiMaterials(o, o))->getJiegouList(QStringLiteral("3a01"), cb); },
        "pc/v1/guanchafenxi/jiegou/list", { "token", "platform", "lesson_code" },
        { { "platform", "2" }, { "lesson_code", "3a01" } });
    row("getShengziList",
        [](QObject* o, CB cb) {
            return (new WebApiMaterials(o, o))->getShengziList(QStringLiteral("3a01"), QStringLiteral("左右结构"), cb);
        },
        "pc/v1/guanchafenxi/shengzi/list", { "token", "platform", "lesson_code", "jiegou_code" },
        { { "platform", "2" }, { "jiegou_code", "左右结构" } });
    // The integer yingbi id 3 is sent as "3", with platform "2" supplied by the service.
    row("getYingbiHighCate", [](QObject* o, CB cb) { return (new WebApiMaterials(o, o))->getYingbiHighCate(3, cb); },
        "pc/v2/yingbi/high_cate", { "token", "platform", "yingbi_id" }, { { "platform", "2" }, { "yingbi_id", "3" } });
    row("getYingbiMiddleCateInfo",
        [](QObject* o, CB cb) {
            return (new WebApiMaterials(o, o))->getYingbiMiddleCateInfo(QStringLiteral("yb201"), cb);
        },
        "pc/v2/yingbi/middle_cate_info", { "token", "platform", "fanzi_code" },
        { { "platform", "2" }, { "fanzi_code", "yb201" } });
    row("getYingbiHighCateInfo",
        [](QObject* o, CB cb) {
            return (new WebApiMaterials(o, o))->getYingbiHighCateInfo(QStringLiteral("yb301"), cb);
        },
        "pc/v2/yingbi/high_cate_info", { "token", "platform", "fanzi_code" }, { { "platform", "2" } });
    row("getYingbiFanziList",
        [](QObject* o, CB cb) { return (new WebApiMaterials(o, o))->getYingbiFanziList(QStringLiteral("yb101"), cb); },
        "pc/v1/yingbi/fanzi/list", { "token", "platform", "fanzi_code" }, { { "platform", "2" } });
    // A default-constructed record still sends the signed-in token and platform "2".
    row("softExit",
        [](QObject* o, CB cb) {
            WebApiMaterials::SoftExitParams p;
            return (new WebApiMaterials(o, o))->softExit(&p, cb);
        },
        "pc/v2/soft/exit", { "token", "platform" }, { { "token", tok }, { "platform", "2" } });

    // ---- course catalogues
    row("getChujiCategory",
        [=](QObject* o, CB cb) { return (new WebApiCommon(o, o))->getChujiCategory(two, QStringLiteral("1"), cb); },
        "pc/v2/offschool/chuji/category", { "token", "platform", "type" }, { { "platform", "2" }, { "type", "1" } });
    // cate_id is inserted last, but on the wire it sorts first.
    row("getChujiCategoryInfo",
        [=](QObject* o, CB cb) {
            return (new WebApiCommon(o, o))->getChujiCategoryInfo(two, QStringLiteral("12"), cb);
        },
        "pc/v2/offschool/chuji/category_info", { "token", "platform", "cate_id" }, { { "cate_id", "12" } });
    row("getPrimaryCategory", [=](QObject* o, CB cb) { return (new WebApiCommon(o, o))->getPrimaryCategory(two, cb); },
        "pc/v2/offschool/primary/category", { "token", "platform" }, { { "platform", "2" } });
    row("getPrimaryCategoryInfo",
        [=](QObject* o, CB cb) {
            return (new WebApiCommon(o, o))->getPrimaryCategoryInfo(two, QStringLiteral("5"), cb);
        },
        "pc/v2/offschool/primary/category_info", { "token", "platform", "cate_id" }, { { "cate_id", "5" } });
    // No values are checked here, only the names and order of the two parts.
    row("getXingkaiCategory", [=](QObject* o, CB cb) { return (new WebApiCommon(o, o))->getXingkaiCategory(two, cb); },
        "pc/v2/offschool/xingkai/category", { "token", "platform" }, {});
    row("getXingkaiCategoryInfo",
        [=](QObject* o, CB cb) {
            return (new WebApiCommon(o, o))->getXingkaiCategoryInfo(two, QStringLiteral("8"), cb);
        },
        "pc/v2/offschool/xingkai/category_info", { "token", "platform", "cate_id" }, { { "cate_id", "8" } });
    row("getQimengList", [=](QObject* o, CB cb) { return (new WebApiCommon(o, o))->getQimengList(two, cb); },
        "pc/v2/offschool/qimeng/list", { "token", "platform" }, {});

    // ---- other content services
    row("getGuoxueList", [=](QObject* o, CB cb) { return (new WebApiGuoxuejingdian(o, o))->getGuoxueList(two, cb); },
        "pc/v1/guoxuejingdian/list", { "token", "platform" }, {});
    // guoxue_id is inserted before token and platform, which the ascending wire order hides. The
    // platform argument "3" is sent unchanged.
    row("getGuoxueCatalogList",
        [=](QObject* o, CB cb) {
            return (new WebApiGuoxuejingdian(o, o))->getGuoxueCatalogList(4, QStringLiteral("3"), cb);
        },
        "pc/v1/guoxuejingdian/catalog/list", { "guoxue_id", "token", "platform" },
        { { "guoxue_id", "4" }, { "platform", "3" } });
    // Without a platform argument, this variant sends "2".
    row("getGuoxueOffschoolCatalogList",
        [](QObject* o, CB cb) { return (new WebApiGuoxuejingdian(o, o))->getGuoxueOffschoolCatalogList(4, cb); },
        "pc/v2/guoxuejingdian/offschool/catalog/list", { "guoxue_id", "token", "platform" },
        { { "guoxue_id", "4" }, { "platform", "2" } });
    // The integer class_type 2 is sent as "2", together with platform "2".
    row("getGuoxueSentenceList",
        [](QObject* o, CB cb) { return (new WebApiGuoxuejingdian(o, o))->getGuoxueSentenceList(4, 2, cb); },
        "pc/v2/guoxuejingdian/offschool/sentence/list", { "guoxue_id", "class_type", "token", "platform" },
        { { "guoxue_id", "4" }, { "class_type", "2" }, { "platform", "2" } });
    row("getTvClass", [=](QObject* o, CB cb) { return (new WebApiHanzijiazu(o, o))->getTvClass(two, cb); },
        "pc/v2/tv/class", { "token", "platform" }, {});
    row("getTvClassInfo", [=](QObject* o, CB cb) { return (new WebApiHanzijiazu(o, o))->getTvClassInfo(two, 6, cb); },
        "pc/v2/tv/class_info", { "token", "platform", "tv_type" }, { { "tv_type", "6" } });
    // A null token argument falls back to the signed-in token.
    row("getZuopinList with the signed-in token",
        [=](QObject* o, CB cb) {
            return (new WebApiMingtie(o, o))->getZuopinList(none, two, QStringLiteral("ks"), cb);
        },
        "pc/v1/mingjiamingtie/zuopin/list", { "token", "platform", "ziti_code" },
        { { "token", tok }, { "ziti_code", "ks" } });
    // A non-empty token argument replaces the signed-in token.
    row("getZuopinList with the caller's token",
        [=](QObject* o, CB cb) {
            return (new WebApiMingtie(o, o))->getZuopinList(QStringLiteral("tk-caller"), two, QStringLiteral("xs"), cb);
        },
        "pc/v1/mingjiamingtie/zuopin/list", { "token", "platform", "ziti_code" }, { { "token", "tk-caller" } });
    // A null bihua_code is still sent, as an empty part.
    row("getJbbh", [=](QObject* o, CB cb) { return (new WebApiYingbiBihua(o, o))->getJbbh(two, none, cb); },
        "pc/v2/bihua/jbbh", { "token", "platform", "bihua_code" }, { { "bihua_code", "" } });
    row("getFhbh",
        [=](QObject* o, CB cb) { return (new WebApiYingbiBihua(o, o))->getFhbh(two, QStringLiteral("hz"), cb); },
        "pc/v2/bihua/fhbh", { "token", "platform", "bihua_code" }, { { "bihua_code", "hz" } });
    row("getPianpangList",
        [=](QObject* o, CB cb) {
            return (new WebApiYingbiPianpang(o, o))
                ->getPianpangList(QStringLiteral("tk-caller"), two, QStringLiteral("dr"), cb);
        },
        "pc/v1/yingbi/pianpang/list", { "token", "platform", "pianpang_code" },
        { { "token", "tk-caller" }, { "pianpang_code", "dr" } });
    row("getZishiList", [=](QObject* o, CB cb) { return (new WebApiZishi(o, o))->getZishiList(two, cb); },
        "pc/v1/zishi/list", { "token", "platform" }, {});
    row("getZishiCatalogList",
        [=](QObject* o, CB cb) { return (new WebApiZishi(o, o))->getZishiCatalogList(two, QStringLiteral("zz"), cb); },
        "pc/v1/zishi/catalog/list", { "token", "platform", "zishi_code" }, { { "zishi_code", "zz" } });
    row("getZishiSectionList",
        [=](QObject* o, CB cb) {
            return (new WebApiZishi(o, o))->getZishiSectionList(two, QStringLiteral("zztj"), cb);
        },
        "pc/v1/zishi/section/list", { "token", "platform", "sub_zishi_code" }, { { "sub_zishi_code", "zztj" } });
    // The platform "2" is supplied by the service; no argument sets it.
    row("getShuowenjieziList",
        [](QObject* o, CB cb) { return (new WebApiShuowenjiezi(o, o))->getShuowenjieziList(cb); },
        "pc/v2/shuowenjiezi/list", { "token", "platform" }, { { "platform", "2" } });
    row("getShuowenjieziFanziList",
        [](QObject* o, CB cb) {
            return (new WebApiShuowenjiezi(o, o))->getShuowenjieziFanziList(QStringLiteral("swjz01"), cb);
        },
        "pc/v2/shuowenjiezi/fanzi/list", { "token", "platform", "lesson_code" },
        { { "platform", "2" }, { "lesson_code", "swjz01" } });

    // ---- client-level calls
    row("getNetworkList", [=](QObject* o, CB cb) { return (new WebApiSchool(o, o))->getNetworkList(two, cb); },
        "pc/v1/offschool/network/list", { "token", "platform" }, { { "platform", "2" } });
    // Only version_code is sent: no token and no platform.
    row("checkVersion",
        [](QObject* o, CB cb) { return (new WebApiSchool(o, o))->checkVersion(QStringLiteral("207"), cb); },
        "pc/v1/offschool/version", { "version_code" }, { { "version_code", "207" } });
    // An empty field list: the request carries no parts but is still checked as multipart POST.
    row("getSchoolVersion", [](QObject* o, CB cb) { return (new WebApiSchool(o, o))->getSchoolVersion(cb); },
        "pc/v1/school/version", {}, {});
    row("checkQianbi",
        [=](QObject* o, CB cb) { return (new WebApiSchool(o, o))->checkQianbi(two, QStringLiteral("9f1c-uuid"), cb); },
        "pc/v1/material/check/qianbi", { "token", "platform", "uuid" }, { { "uuid", "9f1c-uuid" } });
    // Chinese feedback text with full-width punctuation must arrive byte-for-byte as UTF-8.
    row("sendFeed",
        [=](QObject* o, CB cb) {
            return (new WebApiSchool(o, o))->sendFeed(two, QStringLiteral("视频缓存很好用，希望增加更多字帖。"), cb);
        },
        "pc/v1/offschool/feed", { "token", "platform", "content" },
        { { "content", "视频缓存很好用，希望增加更多字帖。" } });
    // Bracketed log text with dashes is sent unchanged in the content part.
    row("reportLog",
        [=](QObject* o, CB cb) {
            return (new WebApiSchool(o, o))->reportLog(two, QStringLiteral("[12:00:00]----Info-- start"), cb);
        },
        "pc/v2/log/report", { "token", "platform", "content" }, { { "content", "[12:00:00]----Info-- start" } });
}

void TestWebApiServices::catalogueOnTheWire()
{
    QFETCH(ServiceCall, call);
    QFETCH(QString, path);
    QFETCH(QStringList, fields);
    QFETCH(FieldValues, values);

    // A failed round trip returns an empty request, so the method comparison fails first.
    const TestHttpRequest req = roundTrip(call);
    QCOMPARE(req.method, QByteArray("POST"));
    // The request target must equal the endpoint path behind a single slash.
    QCOMPARE(QString::fromUtf8(req.target), QLatin1Char('/') + path);
    QVERIFY(req.header("Content-Type").startsWith("multipart/form-data"));

    // On the wire the parts come in ascending key order, whatever the insertion order.
    QStringList expectedOrder = fields;
    // Sorted expectation. For example, createClass inserts token, platform, nickname, banji_name,
    // and the wire order is banji_name, nickname, platform, token.
    std::sort(expectedOrder.begin(), expectedOrder.end());
    QStringList sent;
    for (const QByteArray& name : req.partNames())
        sent.append(QString::fromUtf8(name));
    QCOMPARE(sent, expectedOrder);

    // Only the values listed in the row are compared. All other parts are checked for name and
    // position only.
    const QMap<QString, QString> got = partValues(req);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(got.value(it.key()), it.value());
    // A token field with no listed value must carry the signed-in token. Rows without a token
    // field, such as login, skip this check.
    if (fields.contains(QStringLiteral("token")) && !values.contains(QStringLiteral("token")))
        QCOMPARE(got.value(QStringLiteral("token")), kUserToken);
}

void TestWebApiServices::nullRecordSendsNothing_data()
{
    QTest::addColumn<ServiceCall>("call");
    using CB = const LNHttpCallback&;
    // The service object lives only for the call. That is enough because the call must return null
    // and leave nothing pending.
    QTest::newRow("createClass") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiClass(o, o).createClass(nullptr, cb); });
    QTest::newRow("getClassMemberList") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiClass(o, o).getClassMemberList(nullptr, cb); });
    QTest::newRow("assignHomework") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiTeacher(o, o).assignHomework(nullptr, cb); });
    QTest::newRow("getHomeworkList") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiTeacher(o, o).getHomeworkList(nullptr, cb); });
    QTest::newRow("getHomeworkCheckList")
        << ServiceCall([](QObject* o, CB cb) { return WebApiTeacher(o, o).getHomeworkCheckList(nullptr, cb); });
    QTest::newRow("remarkHomework") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiTeacher(o, o).remarkHomework(nullptr, cb); });
    QTest::newRow("login") << ServiceCall([](QObject* o, CB cb) { return WebApiUser(o, o).login(nullptr, cb); });
    QTest::newRow("reg") << ServiceCall([](QObject* o, CB cb) { return WebApiUser(o, o).reg(nullptr, cb); });
    QTest::newRow("resetPassword") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiUser(o, o).resetPassword(nullptr, cb); });
    QTest::newRow("modifyPassword") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiUser(o, o).modifyPassword(nullptr, cb); });
    // An empty mobile number is handled like a null record: nothing is sent.
    QTest::newRow("sendSms empty mobile")
        << ServiceCall([](QObject* o, CB cb) { return WebApiUser(o, o).sendSms(QString(), cb); });
    QTest::newRow("getLessonAudio") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiMaterials(o, o).getLessonAudio(nullptr, cb); });
    QTest::newRow("getCharacterEnjoy") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiMaterials(o, o).getCharacterEnjoy(nullptr, cb); });
    QTest::newRow("searchCharacter") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiMaterials(o, o).searchCharacter(nullptr, cb); });
    QTest::newRow("getCharacterSearchHistory")
        << ServiceCall([](QObject* o, CB cb) { return WebApiMaterials(o, o).getCharacterSearchHistory(nullptr, cb); });
    QTest::newRow("softExit") << ServiceCall(
        [](QObject* o, CB cb) { return WebApiMaterials(o, o).softExit(nullptr, cb); });
}

void TestWebApiServices::nullRecordSendsNothing()
{
    QFETCH(ServiceCall, call);
    QObject owner;
    const int before = m_server.requests.size();
    bool called = false;
    // The call must refuse at once by returning null; the owner and the callback are never handed
    // on.
    QCOMPARE(call(&owner, [&](QObject*, QNetworkReply*) { called = true; }), static_cast<LNHttpRequest*>(nullptr));
    // Lets any queued network work run, so a request sent despite the null return would show up in
    // the count below.
    QCoreApplication::processEvents();
    QCOMPARE(m_server.requests.size(), before);
    QVERIFY(!called);
}

void TestWebApiServices::sendSmsSign()
{
    const TestHttpRequest req = roundTrip([](QObject* o, const LNHttpCallback& cb) {
        return (new WebApiUser(o, o))->sendSms(QStringLiteral("13800138000"), cb);
    });
    const QMap<QString, QString> got = partValues(req);
    // The expected sign is the key text followed by "mobile" and the number. The sign part itself
    // is left out of the signed text.
    const QString expected = md5Upper(QStringLiteral("Tk4wQbNs#7h%vdR2mobile13800138000"));
    QCOMPARE(got.value(QStringLiteral("sign")), expected);
    // Checks the computed value's shape, so the comparison above is between two 32-digit
    // upper-case hex strings.
    QCOMPARE(expected.size(), 32);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(expected).hasMatch());
    // The sign part is not the last one on the wire: parts follow key order.
    QCOMPARE(req.partNames(), QList<QByteArray>({ "mobile", "sign" }));
}

void TestWebApiServices::loginDefaultsAndSign()
{
    // The OS name and adapter address come from the same helpers the service uses, so the
    // expectations match whatever machine runs the test.
    const QString os = LNTool::getOSName();
    const QString adapter = LNTool::getAdapterAddress();
    const TestHttpRequest req = roundTrip([](QObject* o, const LNHttpCallback& cb) {
        WebApiUser::LoginParams p;
        p.username = QStringLiteral("13800138000");
        p.password = QStringLiteral("abc12345");
        return (new WebApiUser(o, o))->login(&p, cb);
    });
    const QMap<QString, QString> got = partValues(req);
    // app_version and device_name were not set, so they are sent as a single space, not as empty
    // text.
    QCOMPARE(got.value("app_version"), QStringLiteral(" "));
    QCOMPARE(got.value("device_name"), QStringLiteral(" "));
    // Login defaults to platform "2" and type "1". Register and reset instead default to platform
    // "1", as checked below.
    QCOMPARE(got.value("platform"), QStringLiteral("2"));
    QCOMPARE(got.value("type"), QStringLiteral("1"));
    QCOMPARE(got.value("device_id"), adapter);
    QCOMPARE(got.value("device_system"), os);
    QCOMPARE(got.value("device_version"), os);
    QCOMPARE(got.value("pc_uuid"), adapter);
    // pc_mac_address comes from the database value stored in initTestCase.
    QCOMPARE(got.value("pc_mac_address"), kMac);
    // No token part is sent, even though a user is signed in.
    QVERIFY(!got.contains("token"));

    // Sorted keys, each followed by its value, behind the key text.
    const QString signedText = QStringLiteral("Tk4wQbNs#7h%vdR2") + "app_version" + " " + "device_id" + adapter
        + "device_name" + " " + "device_system" + os + "device_version" + os + "password" + "abc12345"
        + "pc_mac_address" + kMac + "pc_uuid" + adapter + "platform" + "2" + "type" + "1" + "username" + "13800138000";
    // In sorted order, pc_mac_address comes before pc_uuid and both before platform. The sign part
    // is not part of its own text.
    QCOMPARE(got.value("sign"), md5Upper(signedText));
}

void TestWebApiServices::registerAndResetDefaults_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("reg") << false;
    QTest::newRow("resetPassword") << true;
}

void TestWebApiServices::registerAndResetDefaults()
{
    QFETCH(bool, reset);
    const QString os = LNTool::getOSName();
    const QString adapter = LNTool::getAdapterAddress();
    // The same record goes to reg or resetPassword depending on the row, so both must produce
    // identical parts and signs.
    const TestHttpRequest req = roundTrip([reset](QObject* o, const LNHttpCallback& cb) {
        WebApiUser::RegisterParams p;
        p.username = QStringLiteral("13800138000");
        p.password = QStringLiteral("abc12345");
        // Given values replace the defaults: app_version and device_name are sent as set, not as "
        // ".
        p.app_version = QStringLiteral("2.0.7");
        p.device_name = QStringLiteral("教室电脑");
        p.verify_code = QStringLiteral("4821");
        auto* api = new WebApiUser(o, o);
        return reset ? api->resetPassword(&p, cb) : api->reg(&p, cb);
    });
    const QMap<QString, QString> got = partValues(req);
    // Both operations default the platform to "1".
    QCOMPARE(got.value("platform"), QStringLiteral("1"));
    QCOMPARE(got.value("app_version"), QStringLiteral("2.0.7"));
    QCOMPARE(got.value("device_name"), QStringLiteral("教室电脑"));
    QCOMPARE(got.value("verify_code"), QStringLiteral("4821"));
    const QString signedText = QStringLiteral("Tk4wQbNs#7h%vdR2") + "app_version" + "2.0.7" + "device_id" + adapter
        + "device_name" + "教室电脑" + "device_system" + os + "device_version" + os + "password" + "abc12345"
        + "platform" + "1" + "username" + "13800138000" + "verify_code" + "4821";
    // The signed text has no type, pc_uuid or pc_mac_address, because these two operations do not
    // send them.
    QCOMPARE(got.value("sign"), md5Upper(signedText));
}

void TestWebApiServices::modifyPasswordSign()
{
    const TestHttpRequest req = roundTrip([](QObject* o, const LNHttpCallback& cb) {
        WebApiUser::ModifyPasswordParams p;
        p.token = kUserToken;
        p.password = QStringLiteral("old-pw");
        // A non-ASCII new password checks that the service hashes the same UTF-8 bytes that
        // md5Upper hashes here.
        p.newpassword = QStringLiteral("新密码2026");
        return (new WebApiUser(o, o))->modifyPassword(&p, cb);
    });
    const QMap<QString, QString> got = partValues(req);
    // The record leaves platform unset, so "1" is sent and signed.
    QCOMPARE(got.value("platform"), QStringLiteral("1"));
    QCOMPARE(got.value("token"), kUserToken);
    const QString signedText = QStringLiteral("Tk4wQbNs#7h%vdR2") + "newpassword" + "新密码2026" + "password" + "old-pw"
        + "platform" + "1" + "token" + kUserToken;
    // Keys in sorted order: newpassword, password, platform, token, each followed by its value.
    QCOMPARE(got.value("sign"), md5Upper(signedText));
}

void TestWebApiServices::signRules()
{
    // sign() is called directly on parameter sets, with no request, to isolate its rules.
    LNJsonParam a;
    a.insert(QStringLiteral("username"), QStringLiteral("u"));
    a.insert(QStringLiteral("device_name"), QStringLiteral(" "));
    a.insert(QStringLiteral("platform"), QStringLiteral("2"));
    LNJsonParam b;
    b.insert(QStringLiteral("platform"), QStringLiteral("2"));
    b.insert(QStringLiteral("device_name"), QStringLiteral(" "));
    b.insert(QStringLiteral("username"), QStringLiteral("u"));
    // Insertion order does not matter.
    QCOMPARE(WebApiUser::sign(a), WebApiUser::sign(b));
    // Traced: the keys sort as device_name, platform, username, so the text is "device_name" + " "
    // + "platform" + "2" + "username" + "u" behind the key text.
    QCOMPARE(WebApiUser::sign(a), md5Upper(QStringLiteral("Tk4wQbNs#7h%vdR2device_name platform2usernameu")));
    // A single blank counts.
    b.insert(QStringLiteral("device_name"), QString());
    QVERIFY(WebApiUser::sign(a) != WebApiUser::sign(b));
    // Inserting an existing key replaces its value. The empty device_name adds nothing after its
    // key, so the sign changes.
    QCOMPARE(WebApiUser::sign(b), md5Upper(QStringLiteral("Tk4wQbNs#7h%vdR2device_nameplatform2usernameu")));
}

void TestWebApiServices::continuationBuildsTheResult()
{
    // A controller's continuation: the result class is built from the finished reply.
    m_server.script(TestHttpReply::json(R"({"code":200,"msg":"ok","time":1765526400,"data":[
        {"bid":"5012","banji_code":"QY8K2M","banji_name":"三年级二班","count":28}]})"));
    QObject owner;
    int code = 0;
    QStringList names;
    // getClassList returns a non-null request. The result object is built from the reply inside
    // the callback, while the reply is still available.
    QVERIFY((new WebApiClass(&owner, &owner))->getClassList(2, 2, [&](QObject*, QNetworkReply* reply) {
        WebApiClassListResult result(reply);
        code = result.code();
        for (const auto& r : result.items())
            names.append(r.banji_name);
    }));
    // QTRY_COMPARE keeps the event loop running until the reply arrives and the callback has set
    // the code.
    QTRY_COMPARE(code, 200);
    // The one record in "data" yields one item, whose class name is read from banji_name.
    QCOMPARE(names, QStringList { QStringLiteral("三年级二班") });
}

void TestWebApiServices::tokenExpiredSkipsTheData()
{
    m_server.script(TestHttpReply::json(R"({"code":401,"msg":"登录已过期","data":[]})"));
    // Counts tokenInvalid emissions on the application object for the 401 reply.
    QSignalSpy expired(AppGlobal::instance(), &AppGlobal::tokenInvalid);
    QObject owner;
    int code = 0;
    QString msg;
    int items = -1;
    // The callback records code, message and item count, so each can be checked after the reply.
    QVERIFY((new WebApiClass(&owner, &owner))->getClassList(2, 2, [&](QObject*, QNetworkReply* reply) {
        WebApiClassListResult result(reply);
        code = result.code();
        msg = result.msg();
        // Starts at -1 so that the 0 checked later is known to come from the result and not from
        // the initial value.
        items = result.items().size();
    }));
    QTRY_COMPARE(code, 401);
    QCOMPARE(msg, QStringLiteral("登录已过期"));
    // "data" is never read.
    QCOMPARE(items, 0);
    // The 401 reply makes AppGlobal emit tokenInvalid exactly once.
    QCOMPARE(expired.count(), 1);
}

// Runs the tests under a QCoreApplication: the network requests and the test server need an event
// loop but no GUI.
QTEST_GUILESS_MAIN(TestWebApiServices)
#include "tst_webapi_services.moc"
