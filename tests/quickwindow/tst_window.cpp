/*
 * Tests LNQuickWindow, a window loaded from QML that does its own caption, resize grips, close
 * handling and state changes. frameHitTest is a static function, so its table of points runs
 * without any window. Every other slot opens real windows from the QML files in XW_WINDOW_QML_DIR
 * through open(). open() turns auto delete off, so the std::unique_ptr owns each window and
 * deletes it when the slot ends. Items are found by objectName among the window's children. Their
 * centres are used as window-local points for simulated mouse input, or mapped to global points
 * for hitTest(). initTestCase must register the QML type before any file that declares it is
 * loaded.
 */
#include <QtTest>

#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include "LNTools/LNLogger.h"
#include "LNTools/LNQuickWindow.h"
#include "LNTools/platform/LNPlatform.h"

using namespace LNPlatform;

namespace {

// The folder is fixed at build time. A file that does not exist still gives a valid URL, which
// failedLoadsGiveNoWindow relies on for its "missing file" row.
QUrl qmlFile(const char* name)
{
    return QUrl::fromLocalFile(QStringLiteral(XW_WINDOW_QML_DIR "/") + QLatin1String(name));
}

// findChild searches recursively, so nested items are found too. It returns null when no child has
// the name, which is why itemsInCaptionBand checks the items before using them.
QQuickItem* findItem(LNQuickWindow* window, const char* name)
{
    // Items declared in the window are QObject children of the window itself.
    return window->findChild<QQuickItem*>(QLatin1String(name));
}

QPoint centreOf(const QQuickItem* item)
{
    // A null item gives (-1, -1), a point outside any item, instead of dereferencing null.
    if (!item)
        return QPoint(-1, -1);
    // The centre is in item coordinates and is mapped to the window's scene. For example, a 100x30
    // item placed at scene (20, 5) gives (70, 20).
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private:
    // Only used to predict where the factory centres a new window, so it assumes windows open on
    // the primary screen.
    QRect screenGeometry() const { return QGuiApplication::primaryScreen()->geometry(); }

    // Opens a window without auto delete; the test deletes it.
    std::unique_ptr<LNQuickWindow> open(const char* file, QQuickWindow* owner = nullptr)
    {
        // A failed load returns null, and the unique_ptr passes that on to the caller's QVERIFY.
        std::unique_ptr<LNQuickWindow> window(LNQuickWindow::createWindow(qmlFile(file), owner, false));
        // The exposure result is ignored here. Slots that depend on settled geometry or state wait
        // with QTRY_ macros afterwards.
        if (window)
            (void)QTest::qWaitForWindowExposed(window.get());
        return window;
    }

private slots:
    // Registers the class as the QML type LNWindow 1.0 so the test files can use it as their root.
    // initTestCase runs before every other slot, so this happens before any load.
    void initTestCase() { qmlRegisterType<LNQuickWindow>("cn.qingyan.cbe", 1, 0, "LNWindow"); }

    void frameHitTest_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("gripWidth");
        QTest::addColumn<int>("gripHeight");
        QTest::addColumn<int>("code");

        const QRect w(100, 50, 400, 300); // right edge 500, bottom 350; caption 40 below an 8 pixel grip
        // The top grip includes offset 8 (y 58), so the 40 caption rows start at y 59 and end at y
        // 97; y 98 is client.
        QTest::newRow("top border") << QPoint(300, 50) << w << 8 << 8 << int(HitTop);
        QTest::newRow("top border, last row") << QPoint(300, 58) << w << 8 << 8 << int(HitTop);
        QTest::newRow("caption, first row") << QPoint(300, 59) << w << 8 << 8 << int(HitCaption);
        QTest::newRow("caption, last row") << QPoint(300, 97) << w << 8 << 8 << int(HitCaption);
        QTest::newRow("below caption") << QPoint(300, 98) << w << 8 << 8 << int(HitClient);
        QTest::newRow("top left") << QPoint(100, 50) << w << 8 << 8 << int(HitTopLeft);
        QTest::newRow("top right") << QPoint(499, 50) << w << 8 << 8 << int(HitTopRight);
        // Inside the caption band the side grips come first: x 100 and x 499 (right() of the rect)
        // resize rather than drag.
        QTest::newRow("caption band, left side") << QPoint(100, 70) << w << 8 << 8 << int(HitLeft);
        QTest::newRow("caption band, right side") << QPoint(499, 70) << w << 8 << 8 << int(HitRight);
        // Sides only count offsets below the grip. x 107 is offset 7 from the left edge 100 and
        // resizes, while x 108 is client. On the right, 499 - 492 = 7 also resizes.
        QTest::newRow("left") << QPoint(107, 200) << w << 8 << 8 << int(HitLeft);
        QTest::newRow("right") << QPoint(492, 200) << w << 8 << 8 << int(HitRight);
        QTest::newRow("client") << QPoint(108, 200) << w << 8 << 8 << int(HitClient);
        // The bottom follows the sides: 349 - 342 = 7 lies within the 8 pixel grip.
        QTest::newRow("bottom") << QPoint(300, 342) << w << 8 << 8 << int(HitBottom);
        QTest::newRow("bottom left") << QPoint(100, 349) << w << 8 << 8 << int(HitBottomLeft);
        QTest::newRow("bottom right") << QPoint(499, 349) << w << 8 << 8 << int(HitBottomRight);
        // gripHeight 0 removes both the top and the bottom grip. The top row becomes caption,
        // corners resize only sideways, and the last row (y 349) is client.
        QTest::newRow("no top grip: top row is caption") << QPoint(300, 50) << w << 8 << 0 << int(HitCaption);
        QTest::newRow("no top grip: corner resizes sideways") << QPoint(100, 50) << w << 8 << 0 << int(HitLeft);
        QTest::newRow("no top grip: right corner") << QPoint(499, 50) << w << 8 << 0 << int(HitRight);
        QTest::newRow("no top grip: no bottom grip") << QPoint(300, 349) << w << 8 << 0 << int(HitClient);
        // gripWidth 0 removes the side grips: x 100 is client and the top-left corner resizes only
        // vertically.
        QTest::newRow("no side grips: left is client") << QPoint(100, 200) << w << 0 << 8 << int(HitClient);
        QTest::newRow("no side grips: corner is top") << QPoint(100, 50) << w << 0 << 8 << int(HitTop);

        const QRect n(-1820, -500, 400, 300); // a monitor left of and above the primary one
        // Here right() is -1421 and bottom() is -201, so the same offsets must hold with negative
        // coordinates.
        QTest::newRow("negative: top") << QPoint(-1620, -500) << n << 8 << 8 << int(HitTop);
        QTest::newRow("negative: caption") << QPoint(-1620, -480) << n << 8 << 8 << int(HitCaption);
        QTest::newRow("negative: left") << QPoint(-1820, -300) << n << 8 << 8 << int(HitLeft);
        QTest::newRow("negative: top left") << QPoint(-1820, -500) << n << 8 << 8 << int(HitTopLeft);
        QTest::newRow("negative: bottom right") << QPoint(-1421, -201) << n << 8 << 8 << int(HitBottomRight);
        QTest::newRow("negative: client") << QPoint(-1620, -300) << n << 8 << 8 << int(HitClient);
    }

    void frameHitTest()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QRect, window);
        QFETCH(int, gripWidth);
        QFETCH(int, gripHeight);
        QFETCH(int, code);
        // Every row uses a caption height of 40, matching the layout described for the first
        // rectangle.
        QCOMPARE(LNQuickWindow::frameHitTest(cursor, window, 40, gripWidth, gripHeight), code);
    }

    void itemsInCaptionBand()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        // The band checks below assume this file's caption is 40 pixels high.
        QCOMPARE(window->captionHeight(), 40);
        QVERIFY(findItem(window.get(), "button") && findItem(window.get(), "plain"));
        QVERIFY(findItem(window.get(), "hiddenButton"));
        // hitTest() takes global coordinates, so each item centre is mapped through mapToGlobal
        // first.
        const QPoint button = window->mapToGlobal(centreOf(findItem(window.get(), "button")));
        const QPoint plain = window->mapToGlobal(centreOf(findItem(window.get(), "plain")));
        const QPoint hidden = window->mapToGlobal(centreOf(findItem(window.get(), "hiddenButton")));
        // The marked button is client area and takes clicks. A plain item in the band drags as
        // caption. The hidden button does not make a client hole in the caption.
        QCOMPARE(window->hitTest(button), int(HitClient));
        QCOMPARE(window->hitTest(plain), int(HitCaption));
        QCOMPARE(window->hitTest(hidden), int(HitCaption));
        // An edge stays an edge when no marked item lies there.
        QCOMPARE(window->hitTest(window->mapToGlobal(QPoint(0, 150))), int(HitLeft));
    }

    void clickReachesMarkedItemOnly()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        // QTRY_COMPARE waits for the click to go through the event loop. The press on the plain
        // item goes to the caption, so plainClicks must stay 0.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(findItem(window.get(), "button")));
        QTRY_COMPARE(window->property("buttonClicks").toInt(), 1);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centreOf(findItem(window.get(), "plain")));
        QCOMPARE(window->property("plainClicks").toInt(), 0);
    }

    void dragByCaptionMovesWindow()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        // The window must move by exactly the mouse delta (60, 40). QTRY_COMPARE allows for the
        // move happening asynchronously.
        const QPoint start = window->position();
        const QPoint grab = centreOf(findItem(window.get(), "plain"));
        QTest::mousePress(window.get(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(window.get(), grab + QPoint(60, 40));
        QTRY_COMPARE(window->position(), start + QPoint(60, 40));
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, grab);
        // A drag on the caption must not count as a click on the plain item underneath it.
        QCOMPARE(window->property("plainClicks").toInt(), 0);
    }

    void doubleClickOnCaptionMaximisesToWorkArea()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        // Saved so the second double-click can be checked to restore exactly the normal geometry.
        const QRect normal = window->geometry();
        const QPoint plain = centreOf(findItem(window.get(), "plain"));
        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, plain);
        QTRY_VERIFY(window->windowStates() & Qt::WindowMaximized);
        // Maximising fills the screen's available geometry (the work area), not its full geometry.
        QTRY_COMPARE(window->geometry(), window->screen()->availableGeometry());

        QTest::mouseDClick(window.get(), Qt::LeftButton, {}, plain);
        QTRY_COMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QTRY_COMPARE(window->geometry(), normal);
    }

    void notificationsReachQml()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        // Caption.qml stores the arguments it receives in lastNotify as a list of state, value and
        // text.
        emit window->stateNotify(3, 200, QStringLiteral("ok"));
        QCOMPARE(window->property("lastNotify").toList(), (QVariantList { 3, 200, QStringLiteral("ok") }));
        emit window->stateNotify(7); // the shorter overloads fill in 0 and nothing
        const QVariantList shortForm = window->property("lastNotify").toList();
        QCOMPARE(shortForm.size(), 3);
        QCOMPARE(shortForm.at(0).toInt(), 7);
        QCOMPARE(shortForm.at(1).toInt(), 0);
        // The missing text may arrive as undefined or as null, so either is accepted.
        QVERIFY(!shortForm.at(2).isValid() || shortForm.at(2).isNull());
        emit window->stateDataNotify(2, QVariantMap { { QStringLiteral("bid"), 12 } });
        QCOMPARE(window->property("lastData").toMap().value(QStringLiteral("bid")).toInt(), 12);
    }

    void setWindowStateOnlyKnowsOneToThree_data()
    {
        QTest::addColumn<int>("state");
        // Values outside 1 to 3 must be ignored.
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
    }

    void setWindowStateOnlyKnowsOneToThree()
    {
        QFETCH(int, state);
        auto window = open("Caption.qml");
        QVERIFY(window);
        const QRect before = window->geometry();
        window->win32SetWindowState(state);
        // processEvents delivers any queued state change before the window is checked for being
        // normal, unmoved and still visible.
        QCoreApplication::processEvents();
        QCOMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(window->geometry(), before);
        QVERIFY(window->isVisible());
    }

    void setWindowStateMaximisesAndRestores()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        const QRect normal = window->geometry();
        // State 3 maximises to the work area and state 2 brings back the geometry saved before.
        window->win32SetWindowState(3);
        QTRY_COMPARE(window->geometry(), window->screen()->availableGeometry());
        window->win32SetWindowState(2);
        QTRY_COMPARE(window->geometry(), normal);
    }

    void factoryPositions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        // Each row gives the size the window must end up with; the framed file must not take the
        // borderless width and height properties.
        QTest::newRow("borderless with both sizes") << "BorderlessSized.qml" << QSize(500, 320);
        QTest::newRow("borderless with width only") << "BorderlessWidthOnly.qml" << QSize(300, 200);
        QTest::newRow("framed ignores borderless sizes") << "Framed.qml" << QSize(301, 201);
    }

    void factoryPositions()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        auto window = open(qPrintable(file));
        QVERIFY(window);
        const QRect s = screenGeometry();
        // The two formulas round differently for odd sizes. On a 1920 wide screen with a 301 wide
        // window, (1920 - 301) / 2 = 809 but 960 - 150 = 810, so each row uses the formula its
        // file is expected to match.
        const QPoint expected = size == QSize(500, 320)
            ? QPoint(s.x() + (s.width() - 500) / 2, s.y() + (s.height() - 320) / 2)
            : QPoint(s.x() + s.width() / 2 - size.width() / 2, s.y() + s.height() / 2 - size.height() / 2);
        QTRY_COMPARE(window->size(), size);
        QTRY_COMPARE(window->position(), expected);
        QVERIFY(window->isVisible());
        // Windows made through open() ask for no auto delete.
        QCOMPARE(window->autoDelete(), false);
    }

    void failedLoadsGiveNoWindow_data()
    {
        QTest::addColumn<QUrl>("url");
        // A missing file, a root that is not a window, and a file with QML errors each make
        // createWindow return null even with auto delete on, so nothing needs deleting.
        QTest::newRow("missing file") << qmlFile("NoSuchFile.qml");
        QTest::newRow("root is no window") << qmlFile("NotAWindow.qml");
        QTest::newRow("broken file") << qmlFile("Broken.qml");
    }

    void failedLoadsGiveNoWindow()
    {
        QFETCH(QUrl, url);
        QCOMPARE(LNQuickWindow::createWindow(url, nullptr, true), nullptr);
    }

    void failedLoadIsAWarningInTheLogFile()
    {
        // Removing the log first means the checks below only see what this one load writes.
        QFile::remove(LNLogger::logFilePath());
        const QUrl url = qmlFile("Broken.qml");
        // ignoreMessage silences the warning and also fails the test if it never comes. The
        // pattern requires the file name followed by a file:line location.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^cannot load .*Broken\\.qml: .*Broken\\.qml:\\d+")));
        QCOMPARE(LNQuickWindow::createWindow(url, nullptr, true), nullptr);
        QFile log(LNLogger::logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // On failure the whole log text is printed.
        QVERIFY2(text.contains(QStringLiteral("XX--Error-- cannot load ")) && text.contains(QStringLiteral("Broken.qml:")),
            qPrintable(text));
    }

    void oneSharedEngine()
    {
        auto first = open("Caption.qml");
        auto second = open("Framed.qml");
        QVERIFY(first && second);
        // Every window comes from the single shared engine, whose import paths include the
        // resource folder the program also uses.
        QCOMPARE(qmlEngine(first.get()), LNQuickWindow::sharedEngine());
        QCOMPARE(qmlEngine(second.get()), LNQuickWindow::sharedEngine());
        QVERIFY(LNQuickWindow::sharedEngine()->importPathList().contains(QStringLiteral("qrc:/Resources")));
        // C++ ownership stops the QML garbage collector from deleting a window that the unique_ptr
        // owns.
        QCOMPARE(QQmlEngine::objectOwnership(first.get()), QQmlEngine::CppOwnership);
    }

    void ownedWindowWithoutTaskbarEntry()
    {
        auto owner = open("Caption.qml");
        QVERIFY(owner);
        // Passing an owner to createWindow must set both owner() and transientParent() to it.
        auto owned = open("OwnedTool.qml", owner.get());
        QVERIFY(owned);
        QCOMPARE(owned->owner(), owner.get());
        QCOMPARE(owned->transientParent(), owner.get());
        QVERIFY(owned->isVisible());
        // An owned tool window must have the style bit named WS_EX_APPWINDOW_BIT clear.
        QCOMPARE(windowStyle(static_cast<std::uintptr_t>(owned->winId()), true) & WS_EX_APPWINDOW_BIT, 0u);
    }

    void handlerCancelsClose()
    {
        auto window = open("Caption.qml");
        QVERIFY(window);
        QSignalSpy destroyed(window.get(), &LNQuickWindow::windowDestroy);
        int asked = 0;
        // The handler writes through the canceled pointer; setting it to true keeps the window.
        auto keepOpen = connect(window.get(), &LNQuickWindow::windowClosing, this, [&asked](bool* canceled) {
            ++asked;
            *canceled = true;
        });
        // A cancelled close asks the handler once and leaves the window visible with its native
        // handle, and windowDestroy is not emitted.
        window->close();
        QCOMPARE(asked, 1);
        QVERIFY(window->isVisible());
        QVERIFY(window->handle());
        QCOMPARE(destroyed.count(), 0);

        // With no handler left to cancel, the same close hides the window and emits windowDestroy
        // exactly once.
        disconnect(keepOpen);
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(destroyed.count(), 1);
        // Without auto delete the window stays with its holder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deferred deletes have just been run, so reading contentItem shows the object was not
        // queued for deletion.
        QVERIFY(window->contentItem());
    }

    void autoDeleteWindowGoesAfterDestroySignal()
    {
        // A QPointer is used instead of unique_ptr because this window deletes itself; the
        // QPointer turns null once it is gone.
        QPointer<LNQuickWindow> window = LNQuickWindow::createWindow(qmlFile("Caption.qml"), nullptr, true);
        QVERIFY(window);
        QVERIFY(window->autoDelete());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QSignalSpy destroyed(window.data(), &LNQuickWindow::windowDestroy);
        bool aliveAtSignal = false;
        // Records whether the object still exists at the moment the signal is emitted.
        connect(window.data(), &LNQuickWindow::windowDestroy, this, [&] { aliveAtSignal = !window.isNull(); });
        QVERIFY(window->close());
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(aliveAtSignal);
        // The deletion comes later from the event loop, so QTRY_VERIFY waits for the pointer to
        // clear.
        QTRY_VERIFY(window.isNull());
    }
};

// QTEST_MAIN builds a GUI application object here, so screens and windows are available to every
// slot.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
