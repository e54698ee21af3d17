/*
 * Checks that the platform's module path ends with the name of this test's own executable.
 */
#include <QtTest>
#include "LNTools/platform/LNPlatform.h"

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void modulePathIsThisTest()
    {
        QVERIFY(QString::fromStdString(LNPlatform::modulePath()).endsWith(QLatin1String("tst_smoke")));
    }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
