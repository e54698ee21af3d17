// Search through the real main window against the sandbox: sign in, let the
// quiet refresh after sign-in fill the index, type a character into the
// title-bar field, pick a lesson with Down and Enter, land on its lesson page
// at the tab showing the characters, and go back. Esc closes the field; with
// the sandbox stopped the same search still answers from the saved index.
#include <QtTest>

#include "app/AppGlobal.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/MainWindowDriver.h"
#include "tests/support/UiTestSupport.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndMain.h"
#include "windows/search/SearchController.h"

using namespace UiTest;

class TstSearchWindow : public QObject, public UiTest::MainWindowDriver
{
    Q_OBJECT

    SandboxProcess sandbox;

    SearchController* search() const
    {
        return wnd ? qobject_cast<SearchController*>(qvariant_cast<QObject*>(wnd->property("search"))) : nullptr;
    }
    QQuickItem* field() const { return visibleItem(wnd, QStringLiteral("searchField")); }
    QQuickItem* results() const { return visibleItem(wnd, QStringLiteral("searchResults")); }
    int rowOf(const QString& title) const
    {
        const QVariantList rows = search()->results();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).toMap().value(QStringLiteral("title")).toString() == title)
                return i;
        return -1;
    }
    // Types text as key events carrying it (CJK included).
    void type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, wnd.data(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        QFile::remove(SearchController::indexPath());
        AppGlobal::instance()->setMainViewTransitionState(0);
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        WndMain::setExitHandlerForTests([](int) {});
        WndMain::setRestartHandlerForTests([]() { return true; });
        QSignalSpy hosts(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
        AppGlobal::instance()->loadNetworkHost();
        QVERIFY(hosts.wait(30000));

        signIn(QString::fromLatin1(SandboxProcess::kDemoTeacherPhone), QString::fromLatin1(SandboxProcess::kDemoPassword));
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
        // Shortcuts go to the active window.
        wnd->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(wnd));
        QVERIFY(search());
        // The quiet refresh after sign-in fetches every catalogue and its lessons.
        QTRY_VERIFY_WITH_TIMEOUT(search()->refreshing(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !search()->refreshing() && !search()->building() && search()->entryCount() > 200, 120000);
    }

    void cleanupTestCase()
    {
        if (wnd) {
            wnd->close();
            wnd->close();
        }
        WebApiBase::setBaseUrlForTests(QString());
    }

    void typeOpenAndGoBack()
    {
        QVERIFY(field());
        QTest::keyClick(wnd, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(field()->hasActiveFocus());
        type(QStringLiteral("王"));
        QTRY_VERIFY(results());
        QTRY_VERIFY(rowOf(QStringLiteral("长横与短横")) >= 0);
        QTest::qWait(200);
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("search_results"))) > 30);

        const int row = rowOf(QStringLiteral("长横与短横"));
        for (int i = 0; i < row; ++i)
            QTest::keyClick(wnd, Qt::Key_Down);
        QTest::keyClick(wnd, Qt::Key_Return);
        QTRY_VERIFY(!results());
        // The catalogue of the module, then the lesson on top of it at the characters' tab.
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewKaishukuaixieDetail_qml"), 15000);
        QTRY_COMPARE(current()->property("title").toString(), QStringLiteral("长横与短横"));
        const QVariantList tabs = current()->property("tabs").toList();
        QVERIFY(tabs.size() > 3);
        QTRY_COMPARE_WITH_TIMEOUT(current()->property("currentView").toInt(),
            tabs.at(3).toMap().value(QStringLiteral("view")).toInt(), 15000);
        QTRY_VERIFY(settled());
        QTest::qWait(300);
        QVERIFY(distinctColours(screenshot(wnd, QStringLiteral("search_opened"))) > 30);

        back(QStringLiteral("ViewKaishukuaixie_qml"));
        back(QStringLiteral("ViewMain_qml"));
    }

    void slashOpensEscCloses()
    {
        QTest::keyClick(wnd, Qt::Key_Slash);
        QTRY_VERIFY(field()->hasActiveFocus());
        type(QStringLiteral("lin"));
        QTRY_VERIFY(results());
        QVERIFY(rowOf(QStringLiteral("林 · 木字旁")) >= 0);
        QTest::keyClick(wnd, Qt::Key_Escape);
        QTRY_VERIFY(!results());
        QCOMPARE(field()->property("text").toString(), QString());
        QCOMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }

    // Without the server the saved index still answers.
    void answersWithTheServerStopped()
    {
        sandbox.stop();
        QTest::keyClick(wnd, Qt::Key_F, Qt::ControlModifier);
        type(QStringLiteral("林"));
        QTRY_VERIFY(results());
        QCOMPARE(search()->results().value(0).toMap().value(QStringLiteral("title")).toString(),
            QStringLiteral("林 · 木字旁"));
        // A press on the window's background closes the results too.
        QTest::mouseClick(wnd.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, wnd->height() - 20));
        QTRY_VERIFY(!results());
        QCOMPARE(currentName(), QStringLiteral("ViewMain_qml"));
    }
};

QTEST_MAIN(TstSearchWindow)
#include "tst_search_window.moc"
