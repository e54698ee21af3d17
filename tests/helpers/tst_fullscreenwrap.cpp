/*
 * Tests LNFullScreenItemWrap, which moves a QQuickItem out of its host window into a separate
 * application-modal window and back. roundTrip enters full screen, then checks that the item sits
 * under a tagged parent, takes focus and caused exactly one change signal. It then leaves full
 * screen and checks that the item is back under its old parent and that the extra window deleted
 * itself. Finally it toggles twice with switchFullScreen. The second test closes the full-screen
 * window from outside and expects the wrap to notice this and put the item back on its own.
 */
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include "LNTools/LNFullScreenItemWrap.h"
#include "LNTools/LNQuickWindow.h"

class TstFullScreenWrap : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        LNQuickWindow host(false);
        host.resize(320, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* holder = new QQuickItem(host.contentItem());
        holder->setObjectName(QStringLiteral("holder"));
        auto* item = new QQuickItem(holder);
        item->setFlag(QQuickItem::ItemIsFocusScope);

        LNFullScreenItemWrap wrap;
        QSignalSpy changed(&wrap, &LNFullScreenItemWrap::isFullScreenChanged);
        QVERIFY(!wrap.isFullScreen());
        QVERIFY(wrap.fullScreen(item));
        QCOMPARE(wrap.item(), item);
        QVERIFY(wrap.isFullScreen());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item->parentItem()->objectName(), QStringLiteral("__LNFullScreenItemWrap_tag__"));
        // After fullScreen the item's window is a new window, not the host, which is how the move
        // is observed.
        QQuickWindow* full = item->window();
        QVERIFY(full && full != &host);
        QCOMPARE(full->modality(), Qt::ApplicationModal);
        QVERIFY(QTest::qWaitForWindowExposed(full));
        QTRY_VERIFY(item->hasActiveFocus());

        // a second call while full screen changes nothing
        QVERIFY(!wrap.fullScreen(item));
        QCOMPARE(changed.count(), 1);

        // A QPointer goes null when its window is deleted, so the later check can wait for the
        // self-deletion without touching a dangling pointer.
        QPointer<QQuickWindow> fullGuard(full);
        QVERIFY(wrap.exitFullScreen());
        QVERIFY(!wrap.isFullScreen());
        QCOMPARE(item->parentItem(), holder);
        QTRY_VERIFY(fullGuard.isNull()); // the full-screen window deletes itself
        // Once the item has been put back there is no full-screen window left, so a second exit
        // reports false instead of acting twice.
        QVERIFY(!wrap.exitFullScreen()); // no window any more

        // any number of times, each with a new window
        wrap.switchFullScreen();
        QVERIFY(wrap.isFullScreen());
        QVERIFY(item->window() != &host);
        wrap.switchFullScreen();
        QVERIFY(!wrap.isFullScreen());
        QCOMPARE(item->parentItem(), holder);
    }

    void closingTheWindowPutsTheItemBack()
    {
        LNQuickWindow host(false);
        host.show();
        auto* item = new QQuickItem(host.contentItem());
        LNFullScreenItemWrap wrap;
        wrap.setItem(item);
        QVERIFY(wrap.fullScreen());
        // The spy is created after fullScreen, so it counts only the change caused by closing the
        // window.
        QSignalSpy changed(&wrap, &LNFullScreenItemWrap::isFullScreenChanged);
        item->window()->close(); // e.g. by the system
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!wrap.isFullScreen());
        QCOMPARE(item->parentItem(), host.contentItem());
    }
};

QTEST_MAIN(TstFullScreenWrap)
#include "tst_fullscreenwrap.moc"
