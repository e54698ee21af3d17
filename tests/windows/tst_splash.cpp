// The splash window against the sandbox: version check, update offer,
// package download and the hand-over to the login window.
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "LNTools/LNLogger.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMsgDialog.h"
#include "windows/WndSplash.h"

using namespace UiTest;

// Drives the splash window against a sandbox server process. Each test sets the sandbox's update
// mode ("none", "optional" or "forced") and its faults, opens a new splash, and then checks
// emitted signals, the log file and files beside the executable.
class TstSplash : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // Directory of the test executable. The tests expect the splash to write temp.zip here and to
    // look for the updater here.
    QString appDir;

    // qobject_cast gives null if the created window is not a WndSplash. The exposure wait runs
    // only for a real window, and its result is dropped, so callers test just the returned
    // pointer.
    WndSplash* openSplash()
    {
        auto* splash = qobject_cast<WndSplash*>(
            LNQuickWindow::createWindow(QUrl(QStringLiteral("qrc:/Windows/WndSplash.qml")), nullptr, true));
        if (splash)
            (void)QTest::qWaitForWindowExposed(splash);
        return splash;
    }

    // Returns an empty string when the log cannot be opened, for example when init() removed it
    // and nothing has been logged since. In that case indexOf gives -1 and contains gives false.
    QString logText() const
    {
        QFile f(LNLogger::logFilePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // False both when no item named updateOffer exists and when it exists but is hidden.
    bool offerShown(WndSplash* splash)
    {
        QQuickItem* offer = item(splash, QStringLiteral("updateOffer"));
        return offer && offer->isVisible();
    }

    // Closes only visible LNQuickWindow top-levels. qWait(0) then processes pending events so that
    // the closes take effect before the next test opens its window.
    void closeAllWindows()
    {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<LNQuickWindow*>(w) && w->isVisible())
                w->close();
        }
        QTest::qWait(0);
    }

private slots:
    // The settings must be fresh before the sandbox starts. WebApiBase is pointed at the sandbox
    // last, so every request the windows make goes to it.
    void initTestCase()
    {
        appDir = QCoreApplication::applicationDirPath();
        QString error;
        QVERIFY2(startWithFreshSettings(true, &error), qPrintable(error));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
    }

    // An empty string resets the base URL after the suite.
    void cleanupTestCase()
    {
        closeAllWindows();
        WebApiBase::setBaseUrlForTests(QString());
    }

    // Faults are cleared so the previous test's delays and errors do not carry over. The log is
    // removed so ordering checks see only this test's lines. temp.zip is removed so a package
    // check cannot pass on an old file.
    void init()
    {
        sandbox.clearFaults();
        QFile::remove(LNLogger::logFilePath());
        QFile::remove(appDir + QStringLiteral("/temp.zip"));
    }

    void cleanup() { closeAllWindows(); }

    void currentVersionGoesStraightToLogin()
    {
        QVERIFY(sandbox.setUpdateMode(QStringLiteral("none")));
        // hold the version check back so the starting face can be photographed
        QVERIFY(sandbox.setFault(QStringLiteral("offschool/version"), QStringLiteral("delay"), 1500));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        // The QPointer turns null only when the splash object is deleted, so the test can tell
        // deletion apart from mere hiding.
        QPointer<WndSplash> guard(splash);
        QSignalSpy notify(splash, SIGNAL(stateNotify(int, int, QVariant)));
        const QImage shot = screenshot(splash, QStringLiteral("splash"));
        QVERIFY2(distinctColours(shot) > 50, "the splash shows rendered content");

        // The 20 s wait covers the 1500 ms delay on the version check plus the host list request.
        QTRY_VERIFY_WITH_TIMEOUT(findWindow<WndLogin>() != nullptr, 20000);
        QTRY_VERIFY(guard.isNull()); // closed and deleted
        // Exactly one stateNotify is expected, and its first argument must be NS_StartupDone.
        QCOMPARE(notify.count(), 1);
        QCOMPARE(notify.at(0).at(0).toInt(), int(WndSplash::NS_StartupDone));
        QVERIFY(!AppGlobal::instance()->networkHosts().isEmpty());

        // The four markers must appear in this order: initNetwork 1, initNetwork 2, openLogin 1,
        // openLogin 2. i1 >= 0 proves the first one exists. A missing later marker gives -1 and
        // breaks the chain, for example i2 = -1 makes i1 < i2 false. On failure the whole log is
        // printed.
        const QString log = logText();
        const int i1 = log.indexOf(QStringLiteral("initNetwork 1"));
        const int i2 = log.indexOf(QStringLiteral("initNetwork 2"));
        const int o1 = log.indexOf(QStringLiteral("openLogin 1"));
        const int o2 = log.indexOf(QStringLiteral("openLogin 2"));
        QVERIFY2(i1 >= 0 && i1 < i2 && i2 < o1 && o1 < o2, qPrintable(log));
    }

    // In "optional" mode the sandbox offers version 2.0.8, not forced, with a .zip URL and a
    // non-empty detail text.
    void optionalUpdateCanBeDeclined()
    {
        QVERIFY(sandbox.setUpdateMode(QStringLiteral("optional")));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        QTRY_VERIFY_WITH_TIMEOUT(offerShown(splash), 20000);
        QCOMPARE(splash->updateVer(), QStringLiteral("2.0.8"));
        QVERIFY(!splash->isForceUpdate());
        QVERIFY(splash->updateUrl().endsWith(QStringLiteral(".zip")));
        QVERIFY(!splash->updateDetail().isEmpty());
        QQuickItem* ver = item(splash, QStringLiteral("txtUpdateVer"));
        QVERIFY(ver);
        // The label shows the offered version inside its fixed text.
        QCOMPARE(ver->property("text").toString(), QStringLiteral("检测到新版本：2.0.8"));
        QTest::qWait(50); // let the offer's images settle before the picture
        const QImage shot = screenshot(splash, QStringLiteral("splash_update_offer"));
        QVERIFY(distinctColours(shot) > 50);

        QVERIFY(click(splash, QStringLiteral("btnUpdateNo")));
        // declining goes on to the host list and the login window
        QTRY_VERIFY_WITH_TIMEOUT(findWindow<WndLogin>() != nullptr, 20000);
        QVERIFY(logText().contains(QStringLiteral("initNetwork 1")));
        // Declining must not start a download, so no package file appears.
        QVERIFY(!QFile::exists(appDir + QStringLiteral("/temp.zip")));
    }

    // In "forced" mode the decline button is disabled and the click helper reports failure.
    void forcedUpdateCannotBeDeclined()
    {
        QVERIFY(sandbox.setUpdateMode(QStringLiteral("forced")));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        QTRY_VERIFY_WITH_TIMEOUT(offerShown(splash), 20000);
        QVERIFY(splash->isForceUpdate());
        QQuickItem* no = item(splash, QStringLiteral("btnUpdateNo"));
        QVERIFY(no);
        QVERIFY(!no->isEnabled());
        QVERIFY(!click(splash, no));
        // After 100 ms the offer is still shown, and the network start was never logged.
        QTest::qWait(100);
        QVERIFY(offerShown(splash));
        QVERIFY(!logText().contains(QStringLiteral("initNetwork 1")));
    }

    // A forced offer whose download fails: the error is reported once, shown in a message box, and
    // then the splash closes.
    void failedDownloadIsReported()
    {
        QVERIFY(sandbox.setUpdateMode(QStringLiteral("forced")));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        QPointer<WndSplash> guard(splash);
        QTRY_VERIFY_WITH_TIMEOUT(offerShown(splash), 20000);
        // the API port serves no files: the GET fails with 404
        splash->setUpdateUrl(sandbox.apiBaseUrl() + QStringLiteral("ruda_data/common/update/missing.zip"));
        QSignalSpy notify(splash, SIGNAL(stateNotify(int, int, QVariant)));
        // The answerer is armed before the click so that the message box raised by the failed
        // download gets answered.
        DialogAnswerer dialog;
        dialog.answer();
        QVERIFY(click(splash, QStringLiteral("btnUpdateYes")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 20000);
        QCOMPARE(notify.count(), 1); // the error is reported once
        QCOMPARE(notify.at(0).at(0).toInt(), int(WndSplash::NS_UpdateDownload));
        QCOMPARE(notify.at(0).at(1).toInt(), 3);
        // The message box shows the same text that stateNotify carried as its third argument.
        QCOMPARE(dialog.text(), notify.at(0).at(2).toString());
        QTRY_VERIFY(guard.isNull()); // the splash closes after the message
    }

    // Last: the updater start ends the event loops of this process for good.
    void successfulDownloadWritesThePackageAndStartsTheUpdater()
    {
        // a stand-in updater beside the program (the test): it leaves a mark when started
        const QString marker = appDir + QStringLiteral("/updater-started");
        // A mark left by an earlier run would make the check at the end pass without any updater
        // start.
        QFile::remove(marker);
        // QVERIFY inside this lambda returns only from the lambda. The failure is still recorded,
        // but the test body goes on.
        const auto writeUpdater = [](const QString& path, const QString& mark) {
            QFile updater(path);
            QVERIFY(updater.open(QIODevice::WriteOnly | QIODevice::Truncate));
            updater.write(QByteArray("#!/bin/sh\ntouch '") + mark.toUtf8() + "'\n");
            updater.close();
            // Adds execute rights for owner and user so that the script can be started.
            updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        };
        // The script must sit exactly at the path the splash will start.
        QCOMPARE(WndSplash::updaterPath(), appDir + QStringLiteral("/updata.exe"));
        writeUpdater(WndSplash::updaterPath(), marker);
        // one in a working directory elsewhere must never run
        QTemporaryDir elsewhere;
        const QString decoyMark = elsewhere.filePath(QStringLiteral("decoy-started"));
        writeUpdater(elsewhere.filePath(QStringLiteral("updata.exe")), decoyMark);
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // The scope guard restores the working directory on every way out of the test, including
        // an early return from a failed QVERIFY.
        auto restoreCwd = qScopeGuard([&] { QDir::setCurrent(oldCwd); });

        QVERIFY(sandbox.setUpdateMode(QStringLiteral("optional")));
        WndSplash* splash = openSplash();
        QVERIFY(splash);
        QTRY_VERIFY_WITH_TIMEOUT(offerShown(splash), 20000);
        // the package as the video host serves it, fetched before the updater start
        const SandboxProcess::Reply package = sandbox.media("GET", QUrl(splash->updateUrl()).path());
        QVERIFY(!package.body.isEmpty());
        QSignalSpy notify(splash, SIGNAL(stateNotify(int, int, QVariant)));
        QSignalSpy progress(splash, SIGNAL(dlpChanged()));
        QVERIFY(click(splash, QStringLiteral("btnUpdateYes")));
        // Accepting hides the offer at once, before the download ends.
        QVERIFY(!offerShown(splash));
        // Up to 60 s is allowed for the whole download to finish.
        QTRY_VERIFY_WITH_TIMEOUT(notify.count() >= 1, 60000);
        QCOMPARE(notify.at(0).at(0).toInt(), int(WndSplash::NS_UpdateDownload));
        QCOMPARE(notify.at(0).at(1).toInt(), 200);
        QVERIFY(progress.count() > 0);

        QFile zip(appDir + QStringLiteral("/temp.zip"));
        QVERIFY(zip.open(QIODevice::ReadOnly));
        // The written file must match the served bytes exactly. Both the byte counter (writed) and
        // the total size must equal the body size.
        QCOMPARE(zip.readAll(), package.body);
        QCOMPARE(splash->writed(), package.body.size());
        QCOMPARE(splash->updateTotal(), package.body.size());
        // Only the script beside the executable may leave its mark. The one in the working
        // directory must not.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
        QVERIFY(!QFile::exists(decoyMark));
    }
};

QTEST_MAIN(TstSplash)
#include "tst_splash.moc"
