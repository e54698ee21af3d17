// The sign-in kept for a start without the network: what it restores, and
// that it lasts 30 days from the last online sign-in.
#include "tests/support/FreshSettings.h"
#include <QtTest>

#include "app/MainDBContext.h"
#include "app/RememberedSignIn.h"
#include "app/UserInfo.h"

class TestRememberedSignIn : public QObject
{
    Q_OBJECT

private slots:
    // Each run opens a fresh database through TestSettings, and cleanupTestCase closes it, so
    // sign-ins remembered in earlier runs do not count.
    void initTestCase()
    {
        QString error;
        QVERIFY2(TestSettings::openFreshDatabase(&error), qPrintable(error));
    }
    void cleanupTestCase() { MainDBContext::closeDatabase(); }

    // A remembered sign-in is available on the same day and 29 days later, but not 31 days later,
    // and not when the clock reads earlier than the moment of the sign-in.
    void lastsThirtyDays_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<bool>("available");
        QTest::newRow("same day") << 0 << true;
        QTest::newRow("29 days") << 29 << true;
        QTest::newRow("31 days") << 31 << false;
        QTest::newRow("clock set back a day") << -1 << false;
    }
    // Remembers a teacher at the current time, then asks at that time plus daysLater. available
    // and restore must agree, and a refused restore leaves the user id empty.
    void lastsThirtyDays()
    {
        QFETCH(int, daysLater);
        QFETCH(bool, available);
        MainDBContext* config = MainDBContext::instance();
        UserInfo teacher;
        teacher.setUserId(QStringLiteral("1001"));
        teacher.setToken(QStringLiteral("t0k"));
        teacher.setLoginName(QStringLiteral("13800138000"));
        teacher.setUserNickname(QStringLiteral("王老师"));
        teacher.setVideoCache(1);
        const QDateTime at = QDateTime::currentDateTime();
        QVERIFY(RememberedSignIn::remember(config, teacher, at));
        const QDateTime now = at.addDays(daysLater);
        QCOMPARE(RememberedSignIn::available(config, now), available);
        UserInfo restored;
        QCOMPARE(RememberedSignIn::restore(config, &restored, now), available);
        if (available) {
            QCOMPARE(restored.userId(), teacher.userId());
            QCOMPARE(restored.token(), teacher.token());
            QCOMPARE(restored.loginName(), teacher.loginName());
            QCOMPARE(restored.userNickname(), teacher.userNickname());
            QCOMPARE(restored.videoCache(), 1);
        } else {
            QVERIFY(restored.userId().isEmpty());
        }
    }

    // Slots run in the order they are declared, so lastsThirtyDays has left a sign-in behind, and
    // forget clears it first. A UserInfo with no user set is not remembered.
    void nothingKeptWithoutAUser()
    {
        MainDBContext* config = MainDBContext::instance();
        RememberedSignIn::forget(config);
        QVERIFY(!RememberedSignIn::available(config));
        QVERIFY(!RememberedSignIn::remember(config, UserInfo()));
        QVERIFY(!RememberedSignIn::available(config));
    }
};

QTEST_GUILESS_MAIN(TestRememberedSignIn)
#include "tst_rememberedsignin.moc"
