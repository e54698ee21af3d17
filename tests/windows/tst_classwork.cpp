// Class management and homework review through the real main window against
// the sandbox: creating a class, its code, the members page by page, assigning
// homework, the submissions and reviews with the mouse and from the keyboard,
// with a screenshot of every screen.
#include <QClipboard>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "views/ViewZuoyeMgr.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndMain.h"

using namespace UiTest;

// QTRY_VERIFY for a helper that returns a bool.
#define QTRY_VERIFY_WITH_TIMEOUT_RET(expr, timeout)                                                                    \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return bool(expr); }, timeout))                                                     \
            return false;                                                                                              \
    } while (false)

// Drives one WndMain per test on the sandbox server: init opens a fresh window, each test reaches
// screens by pressing items found by object name, and cleanup closes it. Helpers return null,
// empty or false instead of failing, so the tests can poll them with QTRY macros until the UI
// catches up.
class TstClassWork : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // QPointer turns null once the window is destroyed, which cleanup waits for and every helper
    // checks before searching children.
    QPointer<WndMain> wnd;
    // Codes passed to the exit handler installed in initTestCase; cleanup clears it and then waits
    // for a new entry.
    QList<int> exits;

    // Null while the window is gone or has no child named mainNav; currentView and openWindow read
    // its currentItem and depth.
    QObject* nav() const { return wnd ? wnd->findChild<QObject*>(QStringLiteral("mainNav")) : nullptr; }
    QString currentView() const
    {
        // The view's objectName identifies the screen, for example "ViewMain_qml" right after
        // opening.
        auto* it = nav() ? qvariant_cast<QQuickItem*>(nav()->property("currentItem")) : nullptr;
        return it ? it->objectName() : QString();
    }
    // The page on top of an inner stack ("bjStack", "zyStack").
    QString currentPage(const char* stack) const
    {
        // Only a visible stack counts, so a stack on a screen not shown yields an empty string,
        // which QTRY_COMPARE keeps polling.
        QQuickItem* sv = visible(QString::fromLatin1(stack));
        auto* it = sv ? qvariant_cast<QQuickItem*>(sv->property("currentItem")) : nullptr;
        return it ? it->objectName() : QString();
    }
    QQuickItem* popup() const
    {
        // The loader's item is the popup being shown; tests treat null as the popup having closed.
        auto* loader = item(wnd, QStringLiteral("popLoader"));
        return loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
    }
    QQuickItem* visible(const QString& name) const { return visibleItem(wnd, name); }
    QObject* object(const QString& name) const { return wnd ? wnd->findChild<QObject*>(name) : nullptr; }
    // Returns false rather than failing, so each caller wraps it in QVERIFY and the failure points
    // at the caller.
    bool press(const QString& name)
    {
        // On timeout the macro makes press return false without clicking.
        QTRY_VERIFY_WITH_TIMEOUT_RET(visible(name), 10000); // appears once its data is there
        return click(wnd, visible(name));
    }
    // An item that is not visible gives an invalid QVariant, so toInt is 0 and toString is empty
    // until it appears.
    QVariant prop(const QString& name, const char* property) const
    {
        QQuickItem* it = visible(name);
        return it ? it->property(property) : QVariant();
    }
    // False when the item is not visible or setProperty reports no declared property of that name.
    bool setProp(const QString& name, const char* property, const QVariant& value)
    {
        QQuickItem* it = visible(name);
        return it && it->setProperty(property, value);
    }
    ViewZuoyeMgr* zuoye() const
    {
        // The homework backend behind the QML screens; tests read its rows and lists directly to
        // pick rows and check server data.
        return wnd ? wnd->findChild<ViewZuoyeMgr*>(QStringLiteral("crtoZuoyeMgr")) : nullptr;
    }
    QObject* review() const { return object(QStringLiteral("reviewState")); }
    QString reviewedUid() const
    {
        // The review state's item is the submission being graded; an empty uid means none is open
        // yet.
        QObject* it = review() ? qvariant_cast<QObject*>(review()->property("item")) : nullptr;
        return it ? it->property("uid").toString() : QString();
    }
    // Lets the frame render before grabbing it.
    QImage shot(const QString& name)
    {
        // The 150 ms wait gives the scene graph a frame after the last change.
        QTest::qWait(150);
        return screenshot(wnd, name);
    }

    void openWindow()
    {
        // qobject_cast gives null if the created window is not a WndMain, which the next QVERIFY
        // catches.
        wnd = qobject_cast<WndMain*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndMain.qml")), nullptr, true));
        QVERIFY(wnd);
        QVERIFY(QTest::qWaitForWindowExposed(wnd));
        // Navigation is only issued once the home view is current, so the pushed view lands on top
        // of it.
        QTRY_COMPARE(currentView(), QStringLiteral("ViewMain_qml"));
        // the title bar shows its entries on the views past the home view
        wnd->goView(WndMain::VT_NONE, WndMain::VT_Yingbishizi);
        QTRY_COMPARE(nav()->property("depth").toInt(), 2);
    }

    // The homework screens down to the submissions of the 17-submission homework.
    void openSubmissions()
    {
        // Path: title bar entry, class 2's homework, then homework 3's submissions. 17 submissions
        // at 8 per page gives 3 pages (8, 8 and 1).
        QVERIFY(press(QStringLiteral("tbZuoye")));
        QTRY_COMPARE(currentView(), QStringLiteral("ViewZuoyeMgr_QML"));
        // The class list comes from the sandbox, so the wait is longer than the default QTRY
        // timeout.
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("homeworkClass_2")), 20000);
        QVERIFY(press(QStringLiteral("homeworkClass_2")));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrList"));
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("btnSubmissions_3")), 20000);
        QVERIFY(press(QStringLiteral("btnSubmissions_3")));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrXSList"));
        // startsWith only requires the label to begin with page 1 of 3.
        QTRY_VERIFY_WITH_TIMEOUT(
            prop(QStringLiteral("txtSubmissionPage"), "text").toString().startsWith(QStringLiteral("第 1 / 3 页")),
            20000);
    }

    // Opens a submission of the loaded page without a review.
    void openUnreviewed(int fromRow = -1)
    {
        // The keyboard test's loop shows the contract: a row after fromRow with no review, -1 to
        // start from the top, and a negative result when none is left.
        const int row = zuoye()->nextUnreviewedRow(fromRow);
        QVERIFY(row >= 0);
        QVERIFY(press(QStringLiteral("submission_%1").arg(row)));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrPGZY"));
        // The review page is only usable once reviewState holds a submission.
        QTRY_VERIFY(!reviewedUid().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Fills error with the reason on failure so QVERIFY2 prints it.
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        // The web API must point at the sandbox before logging in and before any window makes
        // requests.
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        AppGlobal::instance()->userInfo()->setToken(sandbox.login());
        // The create-class form is expected to prefill the teacher name from this nickname.
        AppGlobal::instance()->userInfo()->setUserNickname(QStringLiteral("王老师"));
        QVERIFY(!AppGlobal::instance()->userInfo()->token().isEmpty());
        // The handlers record exits and allow restarts instead of ending the test process.
        WndMain::setExitHandlerForTests([this](int code) { exits << code; });
        WndMain::setRestartHandlerForTests([]() { return true; });
    }

    void cleanupTestCase()
    {
        // Empty handlers and an empty base URL undo the test hooks once all tests have run.
        WndMain::setExitHandlerForTests({});
        WndMain::setRestartHandlerForTests({});
        WebApiBase::setBaseUrlForTests(QString());
    }

    void init()
    {
        // Clears any fault left by an earlier test, such as the status500 set in
        // aFailedReviewKeepsTheRemark, before the new window makes requests.
        sandbox.clearFaults();
        openWindow();
    }

    void cleanup()
    {
        // If init failed before a window existed, there is nothing to close.
        if (!wnd)
            return;
        // The first close must reach the exit handler. Only after a code is recorded does the
        // second close follow, and the test waits for the QPointer to go null.
        exits.clear();
        wnd->close();
        QTRY_VERIFY_WITH_TIMEOUT(!exits.isEmpty(), 15000);
        wnd->close();
        QTRY_VERIFY(wnd.isNull());
    }

    // The sandbox starts with 4 classes. The new class is created, shown, and dissolved again, so
    // the count returns to 4 for later tests.
    void classesCodeAndMembers()
    {
        QVERIFY(press(QStringLiteral("tbBanji")));
        QTRY_COMPARE(currentView(), QStringLiteral("ViewBanjiMgr_QML"));
        QTRY_COMPARE_WITH_TIMEOUT(prop(QStringLiteral("classGrid"), "count").toInt(), 4, 20000);
        // More than 50 distinct colours rules out a blank or single-colour grab.
        QVERIFY(distinctColours(shot(QStringLiteral("banji_grid"))) > 50);

        // create a class
        QVERIFY(press(QStringLiteral("btnCreateClass")));
        QTRY_VERIFY(popup() && popup()->objectName() == QStringLiteral("ViewBanjiMgrCreateClass"));
        // The create button stays disabled until the form's data has loaded from the sandbox.
        QTRY_VERIFY_WITH_TIMEOUT(prop(QStringLiteral("btnCreate"), "enabled").toBool(), 20000);
        QCOMPARE(prop(QStringLiteral("txtTeacherName"), "text").toString(), QStringLiteral("王老师"));
        QVERIFY(setProp(QStringLiteral("txtClassName"), "text", QStringLiteral("周末书法班")));
        QVERIFY(distinctColours(shot(QStringLiteral("banji_create"))) > 50);
        // Armed before the click so the message box shown after the create request is answered and
        // its text captured.
        DialogAnswerer dialog;
        dialog.answer();
        QVERIFY(press(QStringLiteral("btnCreate")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 20000);
        QCOMPARE(dialog.text(), QStringLiteral("创建成功。"));
        QTRY_VERIFY(!popup());
        // 4 classes plus the new one is 5, with the new class at row 4. Its bid names the
        // per-class buttons, and a new class has no members.
        QTRY_COMPARE(prop(QStringLiteral("classGrid"), "count").toInt(), 5);
        auto* model = qvariant_cast<QAbstractItemModel*>(prop(QStringLiteral("classGrid"), "model"));
        QVERIFY(model);
        const QModelIndex last = model->index(4, 0);
        // roleNames maps role numbers to names, so key() turns a role name back into the role
        // number that data() expects.
        const QString bid = model->data(last, model->roleNames().key("bid")).toString();
        const QString code = model->data(last, model->roleNames().key("banji_code")).toString();
        QCOMPARE(model->data(last, model->roleNames().key("member_count")).toInt(), 0);

        // its code and QR code
        QTRY_VERIFY(visible(QStringLiteral("btnInvite_") + bid));
        QVERIFY(press(QStringLiteral("btnInvite_") + bid));
        QTRY_VERIFY(popup() && popup()->objectName() == QStringLiteral("ViewBanjiMgrShowCode"));
        QCOMPARE(prop(QStringLiteral("txtClassCode"), "text").toString(), code);
        QTRY_COMPARE(prop(QStringLiteral("imgQRCode"), "status").toInt(), 1); // Image.Ready
        QVERIFY(distinctColours(shot(QStringLiteral("banji_code"))) > 50);
        // Copying should put exactly the displayed class code on the system clipboard.
        QVERIFY(press(QStringLiteral("btnCopyCode")));
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        QVERIFY(press(QStringLiteral("btnPopupClose")));
        QTRY_VERIFY(!popup());

        // members of the 12-student class, wrapping back from page 1 to page 2
        QVERIFY(press(QStringLiteral("btnMembers_1")));
        QTRY_COMPARE(currentPage("bjStack"), QStringLiteral("ViewBanjiMgrMember"));
        QTRY_COMPARE_WITH_TIMEOUT(
            prop(QStringLiteral("txtMemberPage"), "text").toString(), QStringLiteral("第 1 / 2 页"), 20000);
        // memberState holds the members of the loaded page, so its list size checks the page split
        // independently of the label.
        QObject* members = object(QStringLiteral("memberState"));
        QCOMPARE(members->property("members").toList().size(), 9);
        QVERIFY(distinctColours(shot(QStringLiteral("banji_members"))) > 50);
        QVERIFY(press(QStringLiteral("btnPrevPage")));
        QTRY_COMPARE_WITH_TIMEOUT(
            prop(QStringLiteral("txtMemberPage"), "text").toString(), QStringLiteral("第 2 / 2 页"), 20000);
        QCOMPARE(members->property("members").toList().size(), 3);
        QVERIFY(press(QStringLiteral("btnNextPage")));
        QTRY_COMPARE_WITH_TIMEOUT(
            prop(QStringLiteral("txtMemberPage"), "text").toString(), QStringLiteral("第 1 / 2 页"), 20000);
        QVERIFY(press(QStringLiteral("btnBack")));
        QTRY_COMPARE(currentPage("bjStack"), QStringLiteral("ViewBanjiMgr_Main"));

        // dissolve the new class after confirming
        dialog.answer(QStringLiteral("btnOK"));
        QVERIFY(press(QStringLiteral("btnDissolve_") + bid));
        QTRY_VERIFY(dialog.answered());
        QTRY_COMPARE_WITH_TIMEOUT(prop(QStringLiteral("classGrid"), "count").toInt(), 4, 20000);

        // the title bar entry again pops back to this view instead of a second one
        const int depth = nav()->property("depth").toInt();
        QVERIFY(press(QStringLiteral("tbBanji")));
        QCOMPARE(nav()->property("depth").toInt(), depth);
    }

    void assignHomeworkAndReviewWithTheMouse()
    {
        QVERIFY(press(QStringLiteral("tbZuoye")));
        QTRY_COMPARE(currentView(), QStringLiteral("ViewZuoyeMgr_QML"));
        // The class combo must hold 3 entries before the form is filled.
        QTRY_COMPARE_WITH_TIMEOUT(prop(QStringLiteral("cmbClass"), "count").toInt(), 3, 20000);

        // Each case sets the class index and remark, then expects this message from the submit
        // dialog.
        struct Case
        {
            int classIndex;
            QString remark;
            QString message;
        };
        // The order matters. No class (-1) and a four-character remark counting its spaces are
        // rejected first, and the valid case comes last because success clears the form.
        const QList<Case> cases {
            { -1, QStringLiteral("每天练习十个生字"), QStringLiteral("请选择班级！") },
            { 2, QStringLiteral("写 字 "), QStringLiteral("请至少输入 5 个字的作业要求！") },
            { 2, QStringLiteral("每天练习十个生字，注意坐姿。"), QStringLiteral("作业创建成功。") },
        };
        for (const Case& c : cases) {
            QVERIFY(setProp(QStringLiteral("cmbClass"), "currentIndex", c.classIndex));
            QVERIFY(setProp(QStringLiteral("txtRemark"), "text", c.remark));
            // Both cases with a class selected take the same screenshot name.
            if (c.classIndex == 2)
                QVERIFY(distinctColours(shot(QStringLiteral("zuoye_main"))) > 50);
            DialogAnswerer dialog;
            dialog.answer();
            QVERIFY(press(QStringLiteral("btnSubmit")));
            QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 20000);
            QCOMPARE(dialog.text(), c.message);
        }
        // After a successful assignment the remark field is emptied.
        QCOMPARE(prop(QStringLiteral("txtRemark"), "text").toString(), QString()); // assigned: the form is empty

        // deleting the only homework of a class goes back
        QVERIFY(press(QStringLiteral("homeworkClass_3")));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrList"));
        QTRY_COMPARE_WITH_TIMEOUT(prop(QStringLiteral("homeworkList"), "count").toInt(), 1, 20000);
        // The homework id from the backend names the matching delete button.
        const QString workId = zuoye()->zyList()->at(0)->id();
        DialogAnswerer confirm;
        confirm.answer(QStringLiteral("btnOK"));
        QVERIFY(press(QStringLiteral("btnDeleteHomework_") + workId));
        QTRY_VERIFY(confirm.answered());
        QCOMPARE(confirm.text(), QStringLiteral("确定要删除该作业吗？"));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgr_Main"), 20000);
        QCOMPARE(zuoye()->zyList()->count(), 0);

        QVERIFY(press(QStringLiteral("homeworkClass_2")));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrList"));
        QTRY_COMPARE_WITH_TIMEOUT(prop(QStringLiteral("homeworkList"), "count").toInt(), 1, 20000);
        QVERIFY(distinctColours(shot(QStringLiteral("zuoye_list"))) > 50);
        QVERIFY(press(QStringLiteral("btnSubmissions_3")));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrXSList"));
        QTRY_COMPARE_WITH_TIMEOUT(
            prop(QStringLiteral("txtSubmissionPage"), "text").toString(), QStringLiteral("第 1 / 3 页"), 20000);
        // Page 1 of homework 3's submissions starts with 2 of 8 reviewed.
        QCOMPARE(prop(QStringLiteral("txtReviewSummary"), "text").toString(), QStringLiteral("本页已评 2 / 8"));
        QVERIFY(distinctColours(shot(QStringLiteral("zuoye_submissions"))) > 50);

        openUnreviewed();
        const QString uid = reviewedUid();
        // Image status 1 means the submission image finished loading.
        QTRY_COMPARE_WITH_TIMEOUT(prop(QStringLiteral("imgSubmission"), "status").toInt(), 1, 20000);
        QVERIFY(visible(QStringLiteral("txtKeyHint")));
        QVERIFY(setProp(QStringLiteral("txtReviewRemark"), "text", QStringLiteral("字迹清楚，横画再平一些。")));
        // Clicking the fourth star sets the review state to 4 stars.
        QVERIFY(press(QStringLiteral("star_4")));
        QCOMPARE(review()->property("stars").toInt(), 4);
        QVERIFY(press(QStringLiteral("btnZoomIn")));
        QVERIFY(distinctColours(shot(QStringLiteral("zuoye_review"))) > 50);
        // A successful send returns to the grid, and the summary goes from 2 to 3 of 8.
        QVERIFY(press(QStringLiteral("btnSendReview")));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrXSList"), 20000);
        QTRY_COMPARE(prop(QStringLiteral("txtReviewSummary"), "text").toString(), QStringLiteral("本页已评 3 / 8"));
        // the row changed in place: no reload of the page
        bool found = false;
        // The graded row is found by uid in the current list. Its rating is stored as text, and
        // post_time must no longer be the placeholder.
        for (ViewZuoyeMgrXSZYItem* it : zuoye()->xszyList()->items()) {
            if (it->uid() != uid)
                continue;
            found = true;
            QCOMPARE(it->star_rating(), QStringLiteral("4"));
            QVERIFY(it->post_time() != QStringLiteral("无"));
        }
        QVERIFY(found);
        QVERIFY(distinctColours(shot(QStringLiteral("zuoye_submissions_reviewed"))) > 50);
    }

    // A status500 fault on the remark endpoint makes the send fail. The page, remark, stars and
    // submission must survive, and the send button must stay enabled for a retry.
    void aFailedReviewKeepsTheRemark()
    {
        openSubmissions();
        openUnreviewed();
        const QString uid = reviewedUid();
        const QString remark = QStringLiteral("结构匀称，注意撇捺舒展。");
        QVERIFY(setProp(QStringLiteral("txtReviewRemark"), "text", remark));
        QVERIFY(press(QStringLiteral("star_5")));
        // The fault applies only to review requests, so the submissions needed to reach this point
        // already loaded.
        QVERIFY(sandbox.setFault(QStringLiteral("teacher/homework/remark"), QStringLiteral("status500")));
        DialogAnswerer dialog;
        dialog.answer();
        QVERIFY(press(QStringLiteral("btnSendReview")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 20000);
        // Faults are cleared right after the failure so the resend below reaches the server
        // normally.
        QVERIFY(sandbox.clearFaults());
        // still here, as typed
        QCOMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrPGZY"));
        QCOMPARE(prop(QStringLiteral("txtReviewRemark"), "text").toString(), remark);
        QCOMPARE(review()->property("stars").toInt(), 5);
        QCOMPARE(reviewedUid(), uid);
        QVERIFY(prop(QStringLiteral("btnSendReview"), "enabled").toBool());

        // leaving and coming back keeps the draft
        QVERIFY(press(QStringLiteral("btnBack")));
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrXSList"));
        // The failed review was not saved, so the same submission is still the first unreviewed
        // row and reopening it lands on the same uid.
        openUnreviewed();
        QCOMPARE(reviewedUid(), uid);
        QCOMPARE(prop(QStringLiteral("txtReviewRemark"), "text").toString(), remark);
        QCOMPARE(review()->property("stars").toInt(), 5);

        // and sending again works
        QVERIFY(press(QStringLiteral("btnSendReview")));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrXSList"), 20000);
    }

    // Grades three submissions from the keyboard, starting at the last unreviewed row of page 1,
    // so sending moves onto page 2. The server's copy of each review is checked afterwards.
    void theKeyboardGradesThreeInARowAcrossAPage()
    {
        openSubmissions();
        // start at the last submission of page 1 without a review: the second one is on page 2
        int last = -1;
        // Walks every unreviewed row of page 1 and keeps the last one.
        for (int r = zuoye()->nextUnreviewedRow(-1); r >= 0; r = zuoye()->nextUnreviewedRow(r))
            last = r;
        QVERIFY(last >= 0);
        // Starting the search at last - 1 makes openUnreviewed land on row last.
        openUnreviewed(last - 1);

        // Shortcuts go to the active window. Without a window manager X ignores a focus request
        // stamped earlier than the last focus change (the previous test's windows closing); each
        // request refreshes the window's user time, so asking again gets through.
        QTRY_VERIFY_WITH_TIMEOUT((wnd->requestActivate(), wnd->isActive()), 10000);
        // The uids graded so far; each new submission must differ from all of them.
        QStringList graded;
        for (int i = 0; i < 3; ++i) {
            const QString uid = reviewedUid();
            QVERIFY(!uid.isEmpty());
            QVERIFY(!graded.contains(uid));
            // The remark field must hold focus before the keys are sent, or the typed text would
            // go elsewhere.
            QTRY_VERIFY(visible(QStringLiteral("txtReviewRemark"))->hasActiveFocus());
            // Types "Neat strokes 1", then 2, then 3 one key at a time.
            for (const char c : QByteArray("Neat strokes ") + QByteArray::number(i + 1))
                QTest::keyClick(wnd, c);
            // Ctrl+3 sets 3 stars, and Ctrl+Return sends and opens the next unreviewed submission,
            // which the loop waits for by a changed uid.
            QTest::keyClick(wnd, Qt::Key_3, Qt::ControlModifier);
            QCOMPARE(review()->property("stars").toInt(), 3);
            QTest::keyClick(wnd, Qt::Key_Return, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(reviewedUid() != uid && !reviewedUid().isEmpty(), 20000);
            graded << uid;
        }
        // After crossing from the last row of page 1, the state has moved on to page 2.
        QCOMPARE(object(QStringLiteral("zuoyeState"))->property("page").toInt(), 2);
        QVERIFY(distinctColours(shot(QStringLiteral("zuoye_review_keyboard"))) > 50);

        // Esc goes back to the grid, now on page 2
        QTest::keyClick(wnd, Qt::Key_Escape);
        QTRY_COMPARE(currentPage("zyStack"), QStringLiteral("ViewZuoyeMgrXSList"));
        QCOMPARE(prop(QStringLiteral("txtSubmissionPage"), "text").toString(), QStringLiteral("第 2 / 3 页"));

        // the server holds the three reviews
        int reviewed = 0;
        // Reloads each of homework 3's three pages, 8 per page. The spy is created before loadXSZY
        // so the stateNotify it waits for cannot be missed, and exactly the three graded uids must
        // carry 3 stars and the typed remark.
        for (int page = 1; page <= 3; ++page) {
            QSignalSpy spy(zuoye(), SIGNAL(stateNotify(int, int, QVariant)));
            zuoye()->loadXSZY(3, page, 8);
            QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 20000);
            for (ViewZuoyeMgrXSZYItem* it : zuoye()->xszyList()->items()) {
                if (!graded.contains(it->uid()))
                    continue;
                QCOMPARE(it->star_rating(), QStringLiteral("3"));
                QVERIFY(it->work_remark().startsWith(QStringLiteral("Neat strokes")));
                ++reviewed;
            }
        }
        QCOMPARE(reviewed, 3);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, calling init before and
// cleanup after each test.
QTEST_MAIN(TstClassWork)
#include "tst_classwork.moc"
