/*
 * Exercises AppGlobal's messageBox and confirmBox through the WndMsgDialog window they open, each
 * called with a null parent. waitForDialog finds the dialog among the top-level windows, and
 * cleanup closes any still open and waits for its deletion. Blocking calls are driven by a
 * zero-delay timer queued just before the call. The timer fires while the call waits, finds the
 * dialog and clicks a button, which lets the call return with that button's result.
 */
#include <QQmlProperty>
#include <QTimer>
#include <QtTest>

#include "app/AppGlobal.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "windows/WndMsgDialog.h"

using namespace UiTest;

class TstMsgDialog : public QObject
{
    Q_OBJECT

    AppGlobal* app = nullptr;

    // Polls for up to 5 s and returns null on timeout. The exposure wait's result is ignored, so a
    // dialog that never shows is still returned and the caller's own checks report it.
    WndMsgDialog* waitForDialog()
    {
        WndMsgDialog* dlg = nullptr;
        if (!QTest::qWaitFor([&]() { return (dlg = findWindow<WndMsgDialog>()) != nullptr; }, 5000))
            return nullptr;
        (void)QTest::qWaitForWindowExposed(dlg);
        return dlg;
    }

    // The QPointer turns null when the dialog object is destroyed, which shows that closing also
    // deletes it.
    void closeAndWait(WndMsgDialog* dlg)
    {
        QPointer<WndMsgDialog> guard(dlg);
        dlg->close();
        QTRY_VERIFY(guard.isNull()); // auto delete
    }

private slots:
    // Only registration and fonts here; no window is created until a test calls messageBox or
    // confirmBox.
    void initTestCase()
    {
        app = AppGlobal::instance();
        registerQmlTypes();
        // the program's fonts, so the screenshots look like the program
        AppStartup::installFontSubstitutions();
        QGuiApplication::setFont(AppStartup::applicationFont());
    }

    // Closes each leftover dialog in turn, so the next test's waitForDialog cannot pick up an old
    // one.
    void cleanup()
    {
        while (WndMsgDialog* dlg = findWindow<WndMsgDialog>())
            closeAndWait(dlg);
    }

    // The call returns with the dialog still open. btnType 1 shows only the OK button, and
    // dlgResult starts as cancel before any answer.
    void messageBoxDoesNotBlockByDefault()
    {
        app->messageBox(nullptr, QStringLiteral("无网络联接，请稍候再试！"));
        // we are here while the dialog is open
        WndMsgDialog* dlg = waitForDialog();
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->info(), QStringLiteral("无网络联接，请稍候再试！"));
        QCOMPARE(dlg->infoType(), int(AppGlobal::AlertInfo));
        QCOMPARE(dlg->btnType(), 1);
        QCOMPARE(dlg->dlgResult(), int(AppGlobal::DLG_CANCEL));
        QCOMPARE(dlg->modality(), Qt::ApplicationModal);
        QVERIFY(!item(dlg, QStringLiteral("btnCancel"))->isVisible());
        const QImage shot = screenshot(dlg, QStringLiteral("msgdialog_info"));
        QVERIFY2(distinctColours(shot) > 20, "the dialog shows rendered content");
    }

    // With the blocking flag false, confirmBox returns cancel at once, before any answer. btnType
    // 2 adds the visible cancel button.
    void confirmBoxNotBlockingReturnsCancel()
    {
        const int result = app->confirmBox(nullptr, QStringLiteral("确定要删除吗？"), AppGlobal::AlertQuest, false);
        QCOMPARE(result, int(AppGlobal::DLG_CANCEL));
        WndMsgDialog* dlg = waitForDialog();
        QVERIFY(dlg);
        QCOMPARE(dlg->btnType(), 2);
        QVERIFY(item(dlg, QStringLiteral("btnCancel"))->isVisible());
        const QImage shot = screenshot(dlg, QStringLiteral("msgdialog_confirm"));
        QVERIFY(distinctColours(shot) > 20);
        // clicking OK later changes nothing for the caller that already returned
        QPointer<WndMsgDialog> guard(dlg);
        QVERIFY(click(dlg, QStringLiteral("btnOK")));
        QTRY_VERIFY(guard.isNull());
    }

    void blockingConfirmBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("close button") << QStringLiteral("btnClose") << int(AppGlobal::DLG_CANCEL);
        QTest::newRow("cancel") << QStringLiteral("btnCancel") << int(AppGlobal::DLG_CANCEL);
        QTest::newRow("ok") << QStringLiteral("btnOK") << int(AppGlobal::DLG_OK);
    }
    // Close and cancel both yield DLG_CANCEL and OK yields DLG_OK. clicked confirms that the timer
    // found the dialog while confirmBox was still waiting.
    void blockingConfirmBox()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        bool clicked = false;
        QTimer::singleShot(0, this, [&]() {
            WndMsgDialog* dlg = waitForDialog();
            if (dlg)
                clicked = click(dlg, button);
        });
        const int got = app->confirmBox(nullptr, QStringLiteral("确定要解散班级吗？"));
        QVERIFY(clicked);
        QCOMPARE(got, result);
    }

    void blockingMessageBoxWaitsForTheDialog()
    {
        // Set inside the timer callback, which runs only while messageBox waits, so a true value
        // shows the call blocked until the dialog was answered.
        bool sawDialogWhileBlocked = false;
        QTimer::singleShot(0, this, [&]() {
            WndMsgDialog* dlg = waitForDialog();
            sawDialogWhileBlocked = dlg != nullptr;
            if (dlg)
                click(dlg, QStringLiteral("btnOK"));
        });
        app->messageBox(nullptr, QStringLiteral("更新完成。"), AppGlobal::AlertSuccess, true);
        QVERIFY(sawDialogWhileBlocked);
        // After the call returns, any dialog still found must already be hidden.
        QVERIFY(!findWindow<WndMsgDialog>() || !findWindow<WndMsgDialog>()->isVisible());
    }

    // Each row pairs an alert type with the icon file name the dialog's imgIcon is expected to
    // load from the resources.
    void iconByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("info") << int(AppGlobal::AlertInfo) << QStringLiteral("icon_error_001.png");
        QTest::newRow("warn") << int(AppGlobal::AlertWarn) << QStringLiteral("icon_success_001.png");
        QTest::newRow("error") << int(AppGlobal::AlertError) << QStringLiteral("icon_error_001.png");
        QTest::newRow("success") << int(AppGlobal::AlertSuccess) << QStringLiteral("icon_success_001.png");
        QTest::newRow("quest") << int(AppGlobal::AlertQuest) << QStringLiteral("icon_quest_001.png");
    }
    void iconByType()
    {
        QFETCH(int, type);
        QFETCH(QString, icon);
        app->messageBox(nullptr, QStringLiteral("提示"), type);
        WndMsgDialog* dlg = waitForDialog();
        QVERIFY(dlg);
        QQuickItem* img = item(dlg, QStringLiteral("imgIcon"));
        QVERIFY(img);
        const QUrl source = img->property("source").toUrl();
        QCOMPARE(source.toString(), QStringLiteral("qrc:/Resources/Themes/Images/Icons/") + icon);
        QCOMPARE(img->property("status").toInt(), 1); // Image.Ready: the artwork is in the resources
    }
};

QTEST_MAIN(TstMsgDialog)
#include "tst_msgdialog.moc"
