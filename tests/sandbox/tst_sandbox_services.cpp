// Every operation of every service against the sandbox on free ports: each
// reply is read with the result class its callers use (or mapped with LNJson
// the way the view controllers do) and must give non-empty records.
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "webapi/account/UserLoginResult.h"
#include "webapi/account/UserRegisterResult.h"
#include "webapi/account/WebApiUser.h"
#include "webapi/base/WebApiMetaTypes.h"
#include "webapi/classes/WebApiClass.h"
#include "webapi/classes/WebApiClassCountResult.h"
#include "webapi/classes/WebApiClassListResult.h"
#include "webapi/classes/WebApiClassMemberCountResult.h"
#include "webapi/classes/WebApiClassMemberListResult.h"
#include "webapi/classes/WebApiCreateClassResult.h"
#include "webapi/classes/WebApiGradeListResult.h"
#include "webapi/classes/WebApiHomeworkerCheckListResult.h"
#include "webapi/classes/WebApiHomeworkerDetailResult.h"
#include "webapi/classes/WebApiHomeworkerListResult.h"
#include "webapi/classes/WebApiHomeworkerResult.h"
#include "webapi/classes/WebApiInternalClassListResult.h"
#include "webapi/classes/WebApiTeacher.h"
#include "webapi/courses/WebApiCommon.h"
#include "webapi/courses/WebApiKaishuCategory.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfo.h"
#include "webapi/courses/WebApiNewChujiCategory.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfo.h"
#include "webapi/courses/WebApiQimengCategoryItem.h"
#include "webapi/courses/WebApiXingkaiCategory.h"
#include "webapi/courses/WebApiXingkaiCategoryItem.h"
#include "webapi/guoxuejingdian/GuoxuejingdianCatalogResult.h"
#include "webapi/guoxuejingdian/GuoxuejingdianResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdian.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLListItem.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJListItem.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJResult.h"
#include "webapi/hanzijiazu/WebApiHanzijiazu.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClass.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItem.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItemList.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassList.h"
#include "webapi/materials/CharacterEnjoyResult.h"
#include "webapi/materials/CharacterSearchHistoryResult.h"
#include "webapi/materials/LessonAudioResult.h"
#include "webapi/materials/MaterialCourseListResult.h"
#include "webapi/materials/MaterialListResult.h"
#include "webapi/materials/WebApiKWFZ2Result.h"
#include "webapi/materials/WebApiKWFZItem2.h"
#include "webapi/materials/WebApiKWFZResult.h"
#include "webapi/materials/WebApiKWML2Item.h"
#include "webapi/materials/WebApiKWML2Result.h"
#include "webapi/materials/WebApiKWMLResult.h"
#include "webapi/materials/WebApiMaterials.h"
#include "webapi/materials/WebApiZTJGResult.h"
#include "webapi/materials/WebApiZTJGSZResult.h"
#include "webapi/mingtie/WebApiMingtie.h"
#include "webapi/mingtie/WebApiMingtieZTListItem.h"
#include "webapi/mingtie/WebApiMingtieZTListResult.h"
#include "webapi/school/ClassGangQianBiResult.h"
#include "webapi/school/SchoolNetworkListResult.h"
#include "webapi/school/WAPIUpdateCheckResult.h"
#include "webapi/school/WebApiSchool.h"
#include "webapi/school/WebApiSchoolVersionResult.h"
#include "webapi/yingbi/WebApiYingbiBihua.h"
#include "webapi/yingbi/WebApiYingbiBihuaItem.h"
#include "webapi/yingbi/WebApiYingbiBihuaSubCate.h"
#include "webapi/yingbi/WebApiYingbiBushouListItem.h"
#include "webapi/yingbi/WebApiYingbiBushouListResult.h"
#include "webapi/yingbi/WebApiYingbiPianpang.h"
#include "webapi/zishi/WebApiZishi.h"
#include "webapi/zishi/WebApiZishiCatalogListResult.h"
#include "webapi/zishi/WebApiZishiListResult.h"
#include "webapi/zishi/WebApiZishiSectionListResult.h"

#include <QNetworkReply>
#include <QtTest>
#include <functional>
#include <memory>

using Call = std::function<LNHttpRequest*(const LNHttpCallback&)>;

// Test slots run in the order they are declared, so user() runs before the later slots and the
// teacher token it stores is already set when they make their calls. Every slot builds its service
// with m_owner as parent and waits for each reply through await() or mapped().
class TestSandboxServices : public QObject
{
    Q_OBJECT

    SandboxProcess m_sandbox;
    // Passed as the first constructor argument of every service object below; it lives as long as
    // the test object.
    QObject m_owner;

    // Runs one call and builds R from its reply; null when nothing came back.
    template <class R> std::unique_ptr<R> await(const Call& call)
    {
        // Stays null when the callback never fires, which is what await() hands back on a timeout.
        std::unique_ptr<R> result;
        // Polled by QTest::qWaitFor below; it is set only after the result has been built, so the
        // wait never sees a half-made result.
        bool done = false;
        // The callback builds R straight from the reply, so the parsing is done by R's own
        // constructor, exactly as the app's callers read it.
        LNHttpRequest* request = call([&](QObject*, QNetworkReply* reply) {
            result.reset(new R(reply));
            done = true;
        });
        // A null request means the call was never started; otherwise qWaitFor spins the event loop
        // for up to 30000 ms. Either case returns null.
        if (!request || !QTest::qWaitFor([&] { return done; }, 30000))
            return nullptr;
        // Ownership moves to the caller; a reply whose code is not 200 still comes back here as a
        // non-null result for the test to inspect.
        return result;
    }
    // A plain result's "data" mapped onto T at path, as the controllers do it.
    template <class T> std::unique_ptr<T> mapped(const Call& call, const QString& path = QString())
    {
        // The reply is first read with the generic LNJsonResult, as the view controllers do,
        // before its "data" is mapped onto T.
        auto result = await<LNJsonResult>(call);
        // A missing reply or any code other than 200 yields null, so a QVERIFY on the returned
        // pointer fails instead of mapping an error body.
        if (!result || result->code() != 200)
            return nullptr;
        // The path is passed through unchanged; callers pass forms such as "list" or "list.20",
        // and the default empty QString. The raw pointer from fromJson is wrapped, so the caller
        // owns it and a null becomes an empty unique_ptr.
        return std::unique_ptr<T>(LNJson::fromJson<T>(result->data(), path));
    }

private slots:
    // The order matters: meta types are registered before any reply is parsed, and the base URL
    // can only be set once the sandbox is up and knows its free port.
    void initTestCase()
    {
        // Registers the result types once, before the first call of any slot.
        WebApiMetaTypes::registerAll();
        // Aborts the whole suite with the sandbox's own error text if it cannot start.
        QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
        // Points every service at the sandbox's address in place of the normal server.
        WebApiBase::setBaseUrlForTests(m_sandbox.apiBaseUrl());
        // A return of 0 is the only accepted outcome; userInfo() is used later by user() to store
        // the token.
        QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
    }
    // Puts the base URL back to an empty string so the test address does not outlive the suite.
    void cleanupTestCase() { WebApiBase::setBaseUrlForTests(QString()); }

    // Goes through the account flow in the order the server needs: SMS, register, login, change
    // password, a second SMS, reset, then a login with the reset password.
    void user()
    {
        WebApiUser api(&m_owner, nullptr);
        // The same number is used for the SMS, registration, login and reset, so each step acts on
        // the account made here.
        const QString phone = QStringLiteral("13612340000");
        auto sms = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.sendSms(phone, cb); });
        QVERIFY(sms);
        QCOMPARE(sms->code(), 200);

        WebApiUser::RegisterParams reg;
        reg.username = phone;
        reg.password = QStringLiteral("first123");
        // The sandbox accepts only its demo code, given by SandboxProcess::kDemoSmsCode.
        reg.verify_code = QString::fromLatin1(SandboxProcess::kDemoSmsCode);
        auto registered = await<UserRegisterResult>([&](const LNHttpCallback& cb) { return api.reg(&reg, cb); });
        QVERIFY(registered);
        QCOMPARE(registered->code(), 200);
        QCOMPARE(registered->username(), phone);
        // Both the new uid and a login token must come back on registration itself, not only on a
        // later login.
        QVERIFY(!registered->uid().isEmpty() && !registered->login_token().isEmpty());

        WebApiUser::LoginParams login;
        login.username = phone;
        login.password = QStringLiteral("first123");
        auto signedIn = await<UserLoginResult>([&](const LNHttpCallback& cb) { return api.login(&login, cb); });
        QVERIFY(signedIn);
        QCOMPARE(signedIn->code(), 200);
        QVERIFY(!signedIn->login_token().isEmpty());
        QVERIFY(!signedIn->nickname().isEmpty());
        QVERIFY(!signedIn->avatar().isEmpty());
        // Logging in must reach the very account just registered.
        QCOMPARE(signedIn->uid(), registered->uid());

        WebApiUser::ModifyPasswordParams change;
        // The token from the login just made authorises the password change from first123 to
        // second123.
        change.token = signedIn->login_token();
        change.password = QStringLiteral("first123");
        change.newpassword = QStringLiteral("second123");
        auto changed = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.modifyPassword(&change, cb); });
        QVERIFY(changed);
        QCOMPARE(changed->code(), 200);

        // A fresh SMS is asked for before the reset, which reuses the registration's username and
        // verify code.
        QVERIFY(await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.sendSms(phone, cb); }));
        // Copies reg, so only the password differs; the reset sets third123 whatever the password
        // was changed to before.
        WebApiUser::RegisterParams reset = reg;
        reset.password = QStringLiteral("third123");
        auto wasReset = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.resetPassword(&reset, cb); });
        QVERIFY(wasReset);
        QCOMPARE(wasReset->code(), 200);
        // Logging in with third123 and getting 200 shows the reset replaced the password.
        login.password = QStringLiteral("third123");
        auto again = await<UserLoginResult>([&](const LNHttpCallback& cb) { return api.login(&login, cb); });
        QCOMPARE(again->code(), 200);

        // The rest of the suite works as the demo teacher.
        login.username = QString::fromLatin1(SandboxProcess::kDemoTeacherPhone);
        login.password = QString::fromLatin1(SandboxProcess::kDemoPassword);
        auto teacher = await<UserLoginResult>([&](const LNHttpCallback& cb) { return api.login(&login, cb); });
        QCOMPARE(teacher->code(), 200);
        // The demo teacher must come back with offschool_cache set to 1.
        QCOMPARE(teacher->offschool_cache(), 1);
        // Later slots run with this token in the shared user info.
        AppGlobal::instance()->userInfo()->setToken(teacher->login_token());
    }

    void school()
    {
        WebApiSchool api(&m_owner, nullptr);
        // The same "2" is passed as the first argument of every call in this slot that takes one.
        const QString two = QStringLiteral("2");
        auto hosts
            = await<SchoolNetworkListResult>([&](const LNHttpCallback& cb) { return api.getNetworkList(two, cb); });
        QCOMPARE(hosts->code(), 200);
        // The sandbox lists two hosts, and the first one's url must be the sandbox's own media
        // host.
        QCOMPARE(hosts->items().size(), 2);
        QCOMPARE(hosts->items().first().url, m_sandbox.mediaHost());
        QVERIFY(!hosts->items().first().name.isEmpty());
        auto version = await<WAPIUpdateCheckResult>(
            [&](const LNHttpCallback& cb) { return api.checkVersion(QStringLiteral("207"), cb); });
        QCOMPARE(version->code(), 200);
        QCOMPARE(version->version_code(), 207);
        QCOMPARE(version->version(), QStringLiteral("2.0.7"));
        QCOMPARE(version->id(), QStringLiteral("11")); // a number read as text
        auto schoolVersion
            = await<WebApiSchoolVersionResult>([&](const LNHttpCallback& cb) { return api.getSchoolVersion(cb); });
        QCOMPARE(schoolVersion->code(), 200);
        QCOMPARE(schoolVersion->version_code(), 207);
        QVERIFY(!schoolVersion->name().isEmpty());
        auto qianbi = await<ClassGangQianBiResult>(
            [&](const LNHttpCallback& cb) { return api.checkQianbi(two, QStringLiteral("uuid-1"), cb); });
        QCOMPARE(qianbi->code(), 200);
        QCOMPARE(qianbi->is_show(), 1);
        // Sends a feedback text; only the 200 code is checked.
        auto feed = await<LNJsonResult>(
            [&](const LNHttpCallback& cb) { return api.sendFeed(two, QStringLiteral("希望增加更多古诗视频。"), cb); });
        QCOMPARE(feed->code(), 200);
        // Uploads one log line; only the 200 code is checked.
        auto log = await<LNJsonResult>([&](const LNHttpCallback& cb) {
            return api.reportLog(two, QStringLiteral("[10:00:00]----Info-- 启动"), cb);
        });
        QCOMPARE(log->code(), 200);
        // Switches the sandbox to offer a forced update, so the same 207 check now returns 208
        // with is_force set to 1.
        QVERIFY(m_sandbox.setUpdateMode(QStringLiteral("forced")));
        auto offered = await<WAPIUpdateCheckResult>(
            [&](const LNHttpCallback& cb) { return api.checkVersion(QStringLiteral("207"), cb); });
        QCOMPARE(offered->version_code(), 208);
        QCOMPARE(offered->is_force(), 1);
        // The download URL must lie under the sandbox's media base URL.
        QVERIFY(offered->url().startsWith(m_sandbox.mediaBaseUrl()));
        // Sets the sandbox back to "none" so its update mode does not stay forced.
        QVERIFY(m_sandbox.setUpdateMode(QStringLiteral("none")));
    }

    void classes()
    {
        // Creates a class, reads the counts and lists, pages through members, then deletes the
        // class it made.
        WebApiClass api(&m_owner, nullptr);
        const QString two = QStringLiteral("2");
        WebApiClass::CreateClassParams create;
        create.nickname = QStringLiteral("王老师");
        create.banji_name = QStringLiteral("春季硬笔班");
        create.platform = two;
        // bid, banji_code and school_name come from the server; the class name must come back
        // exactly as sent.
        auto created
            = await<WebApiCreateClassResult>([&](const LNHttpCallback& cb) { return api.createClass(&create, cb); });
        QCOMPARE(created->code(), 200);
        QVERIFY(!created->bid().isEmpty() && !created->banji_code().isEmpty() && !created->school_name().isEmpty());
        QCOMPARE(created->banji_name(), create.banji_name);
        auto count
            = await<WebApiClassCountResult>([&](const LNHttpCallback& cb) { return api.getClassCount(two, cb); });
        QCOMPARE(count->code(), 200);
        // 4 classes for this teacher at this point, as the sandbox's data gives them.
        QCOMPARE(count->count(), 4);
        // This overload takes ints rather than the platform string.
        auto list = await<WebApiClassListResult>([&](const LNHttpCallback& cb) { return api.getClassList(2, 2, cb); });
        QCOMPARE(list->code(), 200);
        QCOMPARE(list->items().size(), 4);
        QCOMPARE(list->items().first().count, 12);
        QVERIFY(!list->items().first().banji_code.isEmpty());
        auto members = await<WebApiClassMemberCountResult>(
            [&](const LNHttpCallback& cb) { return api.getClassMemberCount(two, 2, cb); });
        QCOMPARE(members->count(), 17);
        auto grades = await<WebApiGradeListResult>([&](const LNHttpCallback& cb) { return api.getGradeList(two, cb); });
        QCOMPARE(grades->items().size(), 6);
        auto internal = await<WebApiInternalClassListResult>(
            [&](const LNHttpCallback& cb) { return api.getInternalClassList(two, cb); });
        QCOMPARE(internal->items().size(), 10);
        WebApiClass::ClassMemberListParams page;
        page.platform = two;
        // Page 2 with page_size 9 over the 17 members holds 17 - 9 = 8 entries, which is what the
        // checks below expect.
        page.bid = QStringLiteral("2");
        page.page = QStringLiteral("2");
        page.page_size = QStringLiteral("9");
        auto memberPage = await<WebApiClassMemberListResult>(
            [&](const LNHttpCallback& cb) { return api.getClassMemberList(&page, cb); });
        QCOMPARE(memberPage->code(), 200);
        QCOMPARE(memberPage->total(), 17);
        QCOMPARE(memberPage->items().size(), 8);
        QVERIFY(!memberPage->items().first().nickname.isEmpty() && !memberPage->items().first().uid.isEmpty());
        // bid comes back as text and is turned into an int for the delete; a non-numeric bid would
        // give 0.
        auto deleted = await<LNJsonResult>(
            [&](const LNHttpCallback& cb) { return api.deleteClass(two, created->bid().toInt(), cb); });
        QCOMPARE(deleted->code(), 200);
    }

    void teacher()
    {
        // Assigns homework, lists it, pages through submissions, grades one, reads it back and
        // deletes the homework.
        WebApiTeacher api(&m_owner, nullptr);
        const QString two = QStringLiteral("2");
        WebApiTeacher::AssignHomeworkParams assign;
        assign.platform = two;
        assign.bid = QStringLiteral("2");
        assign.type = QStringLiteral("1");
        assign.remark = QStringLiteral("每天练习十个生字，注意笔顺。");
        auto assigned
            = await<WebApiHomeworkerResult>([&](const LNHttpCallback& cb) { return api.assignHomework(&assign, cb); });
        QCOMPARE(assigned->code(), 200);
        // toInt gives 0 for text that is not a number, so the > 0 check also catches a bad
        // work_id.
        const int workId = assigned->work_id().toInt();
        QVERIFY(workId > 0);
        WebApiTeacher::HomeworkListParams list;
        list.platform = two;
        list.bid = QStringLiteral("2");
        list.page = QStringLiteral("1");
        // A page_size of 200 fits every item on one page; the total of 2 includes the homework
        // just assigned.
        list.page_size = QStringLiteral("200");
        auto homework = await<WebApiHomeworkerListResult>(
            [&](const LNHttpCallback& cb) { return api.getHomeworkList(&list, cb); });
        QCOMPARE(homework->code(), 200);
        QCOMPARE(homework->total(), 2);
        // The first item must be the homework just made, so the list has to put it first.
        QCOMPARE(homework->items().first().id, QString::number(workId)); // a number read as text
        QCOMPARE(homework->items().first().remark, assign.remark);
        WebApiTeacher::HomeworkCheckListParams check;
        check.platform = two;
        check.work_id = QString::number(workId);
        check.page = QStringLiteral("1");
        check.page_size = QStringLiteral("8");
        auto submissions = await<WebApiHomeworkerCheckListResult>(
            [&](const LNHttpCallback& cb) { return api.getHomeworkCheckList(&check, cb); });
        QCOMPARE(submissions->code(), 200);
        // More than 8 submissions exist, so a page_size of 8 gives a full page of exactly 8.
        QVERIFY(submissions->total() > 8);
        QCOMPARE(submissions->items().size(), 8);
        QVERIFY(submissions->domain().startsWith(m_sandbox.mediaBaseUrl()));
        const auto first = submissions->items().first();
        QVERIFY(!first.files.isEmpty());
        // Before it is graded, the submission's post_time is empty.
        QCOMPARE(first.post_time, QString());
        WebApiTeacher::RemarkHomeworkParams remark;
        remark.platform = two;
        remark.work_id = check.work_id;
        // The grade goes to the student of the first submission on the page.
        remark.sid = first.uid;
        remark.remark = QStringLiteral("书写认真，结构匀称。");
        remark.star = QStringLiteral("5");
        auto remarked = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.remarkHomework(&remark, cb); });
        QCOMPARE(remarked->code(), 200);
        // The remark's reply carries a time that must be positive.
        QVERIFY(remarked->time() > 0);
        auto detail = await<WebApiHomeworkerDetailResult>(
            [&](const LNHttpCallback& cb) { return api.getStudentHomeworkDetail(two, workId, first.uid.toInt(), cb); });
        QCOMPARE(detail->code(), 200);
        QCOMPARE(detail->star_rating(), 5);
        QCOMPARE(detail->post_time(), remarked->time());
        // The detail must hold as many files as the listed submission did.
        QCOMPARE(detail->files().size(), first.files.size());
        // Removes the homework made at the start of this slot.
        auto deleted
            = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.deleteHomework(two, workId, cb); });
        QCOMPARE(deleted->code(), 200);
    }

    void materials()
    {
        // Later calls here take their input from earlier replies: the structure type, the first
        // category number and the first word's number.
        WebApiMaterials api(&m_owner, nullptr);
        auto materials = await<MaterialListResult>([&](const LNHttpCallback& cb) { return api.getMaterialList(cb); });
        QCOMPARE(materials->items().size(), 3);
        WebApiMaterials::LessonAudioParams audio;
        audio.lesson_code = QStringLiteral("YB1-14");
        audio.material_id = QStringLiteral("1");
        auto lessonAudio
            = await<LessonAudioResult>([&](const LNHttpCallback& cb) { return api.getLessonAudio(&audio, cb); });
        QCOMPARE(lessonAudio->code(), 200);
        QCOMPARE(lessonAudio->lines().size(), 4);
        // The first audio line starts at 1000, in whatever unit LessonAudioResult uses.
        QCOMPARE(lessonAudio->lines().first().start, 1000);
        QVERIFY(!lessonAudio->text_video_url().isEmpty());
        WebApiMaterials::CharacterParams character;
        character.character = QStringLiteral("永");
        auto enjoy = await<CharacterEnjoyResult>(
            [&](const LNHttpCallback& cb) { return api.getCharacterEnjoy(&character, cb); });
        QCOMPARE(enjoy->code(), 200);
        QCOMPARE(enjoy->word(), QStringLiteral("永"));
        QVERIFY(!enjoy->file().isEmpty());
        WebApiMaterials::SearchCharacterParams search;
        search.character = QStringLiteral("天");
        search.material_id = QStringLiteral("1");
        auto found = await<MaterialCourseListResult>(
            [&](const LNHttpCallback& cb) { return api.searchCharacter(&search, cb); });
        QCOMPARE(found->code(), 200);
        QVERIFY(!found->items().isEmpty());
        WebApiMaterials::SearchHistoryParams history;
        history.material_id = QStringLiteral("1");
        auto searched = await<CharacterSearchHistoryResult>(
            [&](const LNHttpCallback& cb) { return api.getCharacterSearchHistory(&history, cb); });
        QVERIFY(!searched->items().isEmpty());
        auto structures = await<WebApiZTJGResult>(
            [&](const LNHttpCallback& cb) { return api.getJiegouList(QStringLiteral("YB1-10"), cb); });
        QVERIFY(!structures->items().isEmpty());
        // The first structure's type picks the character list for the same lesson code.
        const QString type = structures->items().first().type;
        auto chars = await<WebApiZTJGSZResult>(
            [&](const LNHttpCallback& cb) { return api.getShengziList(QStringLiteral("YB1-10"), type, cb); });
        QVERIFY(!chars->items().isEmpty());
        // The same call with levels 1, 2 and 3 is read with three different classes: a flat list,
        // a list of items with nested words, and plain JSON whose data.list holds more than 10
        // entries.
        auto c1 = await<WebApiKWMLResult>([&](const LNHttpCallback& cb) { return api.getYingbiHighCate(1, cb); });
        QVERIFY(c1->items().size() > 18);
        QVERIFY(!c1->items().first().kwbt.isEmpty() && !c1->items().first().number.isEmpty());
        auto c2 = await<WebApiKWML2Result>([&](const LNHttpCallback& cb) { return api.getYingbiHighCate(2, cb); });
        QVERIFY(!c2->items().isEmpty());
        QVERIFY(!c2->items().first()->words().isEmpty());
        auto c3 = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.getYingbiHighCate(3, cb); });
        QCOMPARE(c3->code(), 200);
        QVERIFY(c3->data().toObject().value(QStringLiteral("list")).toArray().size() > 10);
        auto groups = await<WebApiKWFZResult>(
            [&](const LNHttpCallback& cb) { return api.getYingbiFanziList(c1->items().first().number, cb); });
        QVERIFY(!groups->items().isEmpty());
        auto group2 = await<WebApiKWFZ2Result>([&](const LNHttpCallback& cb) {
            // Uses the number of the first word in the first level-2 item.
            return api.getYingbiMiddleCateInfo(c2->items().first()->words().first()->number(), cb);
        });
        QCOMPARE(group2->code(), 200);
        QVERIFY(!group2->fzjj().isEmpty());
        QVERIFY(!group2->jxsfz().isEmpty());
        // Level-3 info has no result class here, so its data.fzjj array is read directly from the
        // JSON.
        auto info3 = await<LNJsonResult>(
            [&](const LNHttpCallback& cb) { return api.getYingbiHighCateInfo(QStringLiteral("YB3-01"), cb); });
        QCOMPARE(info3->code(), 200);
        QVERIFY(!info3->data().toObject().value(QStringLiteral("fzjj")).toArray().isEmpty());
        // The parameters are sent with none of their fields set.
        WebApiMaterials::SoftExitParams exit;
        auto exited = await<LNJsonResult>([&](const LNHttpCallback& cb) { return api.softExit(&exit, cb); });
        QCOMPARE(exited->code(), 200);
    }

    void common()
    {
        // Every reply here goes through mapped(), so a code other than 200 or a failed mapping
        // shows up as null.
        WebApiCommon api(&m_owner, nullptr);
        const QString two = QStringLiteral("2");
        // Maps the whole data object; more than 18 entries in list and two disable_id values are
        // expected.
        auto kaishu = mapped<WebApiKaishuCategory>(
            [&](const LNHttpCallback& cb) { return api.getChujiCategory(two, two, cb); });
        QVERIFY(kaishu);
        QVERIFY(kaishu->list().size() > 18);
        QCOMPARE(kaishu->disable_id().size(), 2);
        // Maps only the object under "list" onto the info class.
        auto kaishuInfo = mapped<WebApiKaishuCategoryItemInfo>(
            [&](const LNHttpCallback& cb) { return api.getChujiCategoryInfo(two, QStringLiteral("1"), cb); },
            QStringLiteral("list"));
        QVERIFY(kaishuInfo);
        QVERIFY(!kaishuInfo->fzjj().isEmpty() && !kaishuInfo->fhbh().isEmpty() && !kaishuInfo->jxsfz().isEmpty());
        auto primary
            = mapped<WebApiNewChujiCategory>([&](const LNHttpCallback& cb) { return api.getPrimaryCategory(two, cb); });
        QVERIFY(primary && primary->list().size() > 18);
        auto primaryInfo = mapped<WebApiNewChujiCategoryItemInfo>(
            [&](const LNHttpCallback& cb) { return api.getPrimaryCategoryInfo(two, QStringLiteral("2"), cb); },
            QStringLiteral("list"));
        QVERIFY(primaryInfo);
        QVERIFY(!primaryInfo->bhjj().isEmpty() && !primaryInfo->fzjj().isEmpty() && !primaryInfo->tzlx().isEmpty());
        // "list.20" is passed as the path, so only the single entry it selects is mapped and must
        // carry a title.
        auto xingkai = mapped<WebApiXingkaiCategory>(
            [&](const LNHttpCallback& cb) { return api.getXingkaiCategory(two, cb); }, QStringLiteral("list.20"));
        QVERIFY(xingkai && !xingkai->title().isEmpty());
        auto xingkaiInfo = mapped<WebApiXingkaiCategoryItem>(
            [&](const LNHttpCallback& cb) { return api.getXingkaiCategoryInfo(two, QStringLiteral("3"), cb); },
            QStringLiteral("list"));
        QVERIFY(xingkaiInfo && !xingkaiInfo->shufa().isEmpty() && !xingkaiInfo->shufa_aside().isEmpty());
        // Maps the "list.17" entry, which must carry a video URL.
        auto qimeng = mapped<WebApiQimengCategoryItem>(
            [&](const LNHttpCallback& cb) { return api.getQimengList(two, cb); }, QStringLiteral("list.17"));
        QVERIFY(qimeng && !qimeng->video_url().isEmpty());
    }

    void guoxuejingdian()
    {
        // The chapter for the sentence call comes from the offschool catalog's reply.
        WebApiGuoxuejingdian api(&m_owner, nullptr);
        const QString two = QStringLiteral("2");
        auto books = await<GuoxuejingdianResult>([&](const LNHttpCallback& cb) { return api.getGuoxueList(two, cb); });
        QCOMPARE(books->items().size(), 3);
        auto catalog = await<GuoxuejingdianCatalogResult>(
            [&](const LNHttpCallback& cb) { return api.getGuoxueCatalogList(2, two, cb); });
        QCOMPARE(catalog->items().size(), 20);
        auto offschool = await<WebApiGuoxuejingdianMLResult>(
            [&](const LNHttpCallback& cb) { return api.getGuoxueOffschoolCatalogList(2, cb); });
        QCOMPARE(offschool->items().size(), 20);
        // The first offschool catalog item must have is_top set.
        QVERIFY(offschool->items().first()->is_top());
        // The second item's type, read as an int, picks the chapter whose sentences are fetched.
        const int chapter = offschool->items().at(1)->type().toInt();
        auto sentences = await<WebApiGuoxuejingdianZJResult>(
            [&](const LNHttpCallback& cb) { return api.getGuoxueSentenceList(2, chapter, cb); });
        QCOMPARE(sentences->code(), 200);
        // At least two sentences are expected, and the first must have a video URL.
        QVERIFY(sentences->items().size() >= 2);
        QVERIFY(!sentences->items().first()->video_url().isEmpty());
    }

    void hanzijiazu()
    {
        WebApiHanzijiazu api(&m_owner, nullptr);
        const QString two = QStringLiteral("2");
        auto families
            = await<WebApiHanzijiazuClassList>([&](const LNHttpCallback& cb) { return api.getTvClass(two, cb); });
        QCOMPARE(families->items().size(), 3);
        // Asks for types 1 to 3 in turn, after three families are returned; each must list more
        // than 48 members.
        for (int type = 1; type <= 3; ++type) {
            auto members = await<WebApiHanzijiazuClassItemList>(
                [&](const LNHttpCallback& cb) { return api.getTvClassInfo(two, type, cb); });
            // The lambda captures type by reference, which holds because await() waits for the
            // reply before the loop moves on.
            QVERIFY(members->items().size() > 48);
            QVERIFY(!members->items().first()->words().isEmpty());
            QVERIFY(!members->items().first()->id().isEmpty());
        }
    }

    void mingtie()
    {
        WebApiMingtie api(&m_owner, nullptr);
        // Each of the four codes must give at least one work whose total is above zero; the first
        // argument is left empty.
        for (const char* code : { "ks", "ds", "xs", "mjtj" }) {
            auto works = await<WebApiMingtieZTListResult>([&](const LNHttpCallback& cb) {
                return api.getZuopinList(QString(), QStringLiteral("2"), QString::fromLatin1(code), cb);
            });
            QCOMPARE(works->code(), 200);
            QVERIFY(!works->items().isEmpty());
            QVERIFY(works->items().first()->total() > 0);
        }
    }

    void yingbiBihua()
    {
        WebApiYingbiBihua api(&m_owner, nullptr);
        // The "list.0" entry of the basic strokes must have sub-categories.
        auto basic = mapped<WebApiYingbiBihuaItem>(
            [&](const LNHttpCallback& cb) { return api.getJbbh(QStringLiteral("2"), QString(), cb); },
            QStringLiteral("list.0"));
        QVERIFY(basic && !basic->sub_cate().isEmpty());
        // The "list.19" entry of the compound strokes must have both a name and text content.
        auto compound = mapped<WebApiYingbiBihuaSubCate>(
            [&](const LNHttpCallback& cb) { return api.getFhbh(QStringLiteral("2"), QString(), cb); },
            QStringLiteral("list.19"));
        QVERIFY(compound && !compound->sub_cate_name().isEmpty() && !compound->text_content().isEmpty());
    }

    void yingbiPianpang()
    {
        WebApiYingbiPianpang api(&m_owner, nullptr);
        // The first and last arguments are empty; only the middle one is set.
        auto radicals = await<WebApiYingbiBushouListResult>([&](const LNHttpCallback& cb) {
            return api.getPianpangList(QString(), QStringLiteral("2"), QString(), cb);
        });
        QCOMPARE(radicals->code(), 200);
        QVERIFY(radicals->items().size() > 18);
        // The radical's stroke URL must point into the sandbox's media base.
        QVERIFY(radicals->items().first()->fenbi_url().startsWith(m_sandbox.mediaBaseUrl()));
    }

    void zishi()
    {
        WebApiZishi api(&m_owner, nullptr);
        const QString two = QStringLiteral("2");
        // Two types come back, then each of the two codes gives two catalog entries, so four
        // section lists are fetched in all.
        auto types = await<WebApiZishiListResult>([&](const LNHttpCallback& cb) { return api.getZishiList(two, cb); });
        QCOMPARE(types->items().size(), 2);
        for (const char* code : { "zz", "wb" }) {
            auto catalog = await<WebApiZishiCatalogListResult>(
                [&](const LNHttpCallback& cb) { return api.getZishiCatalogList(two, QString::fromLatin1(code), cb); });
            QCOMPARE(catalog->items().size(), 2);
            for (const auto& sub : catalog->items()) {
                // Each catalog entry's sub_type picks the sections to ask for, and none may come
                // back empty.
                auto sections = await<WebApiZishiSectionListResult>(
                    [&](const LNHttpCallback& cb) { return api.getZishiSectionList(two, sub.sub_type, cb); });
                QCOMPARE(sections->code(), 200);
                QVERIFY(!sections->items().isEmpty());
            }
        }
    }
};

// Builds a QCoreApplication without a GUI; its event loop is what qWaitFor spins while await()
// waits for each reply.
QTEST_GUILESS_MAIN(TestSandboxServices)
#include "tst_sandbox_services.moc"
