// The splash window when the network is lost: the user is told, then the
// program ends. Its own executable, since ending the program ends every later
// event loop of the process.
#include <QEventLoop>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/UiTestSupport.h"
#include "views/QmlTypes.h"
#include "windows/WndSplash.h"

using namespace UiTest;

class TstSplashOffline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(UiTest::startWithFreshSettings(false, &error), qPrintable(error));
    }

    void hostNotFoundTellsTheUserAndEnds()
    {
        // Not opened through its QML: the version check of the file would run.
        WndSplash splash;
        DialogAnswerer dialog;
        dialog.answer();
        emit AppGlobal::instance()->networkInvalid();
        // the message box blocked until it was answered
        QVERIFY(dialog.answered());
        QCOMPARE(dialog.text(), QStringLiteral("无网络联接，请稍候再试！"));
        // and the program is on its way out: a new event loop ends at once
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, [&loop]() { loop.exit(1); });
        QCOMPARE(loop.exec(), -1);
    }
};

QTEST_MAIN(TstSplashOffline)
#include "tst_splash_offline.moc"
