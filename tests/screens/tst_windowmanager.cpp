// The frameless windows under a real window manager (openbox on a 1366 x 768
// X server of the test's own, with a 40-pixel panel that reserves its strip):
// the login form takes the keys in its first field, the main window moves by
// its title bar, minimises and comes back, maximises to the work area and
// restores, a second start brings it forward, and no window ever lies under
// the panel. Input comes from xdotool, as from a user.
#include <QtTest>

#include "tests/support/DriverRun.h"
#include "tests/support/XSession.h"
#include "tests/support/SandboxProcess.h"

namespace {
const int kWaitMs = 30000;
}

class TstWindowManager : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    XSession x;
    QTemporaryDir runtime; // the instance lock of the clients of this test
    DriverRun run;
    QProcess* client = nullptr;

    QProcessEnvironment env() const
    {
        QProcessEnvironment e = x.env();
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        return e;
    }
    bool clickAt(const QPoint& p) const
    {
        return !p.isNull()
            && x.xdotool({ QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                QStringLiteral("click"), QStringLiteral("1") });
    }
    // Waits for the main window's next noted change that satisfies `done`.
    bool waitMain(const std::function<bool()>& done) const { return QTest::qWaitFor(done, kWaitMs); }
    QRect mainFrame() const { return run.rect(QStringLiteral("main-frame")); }
    int mainState() const { return run.number(QStringLiteral("main-state")); }
    bool mainVisible() const { return run.number(QStringLiteral("main-visible")) == 1; }
    QString mainWindowId() const { return run.last(QStringLiteral("main-winid")).value(0); }
    QString describe() const { return run.lines().mid(qMax(0, run.lines().size() - 12)).join(QLatin1Char('\n')); }

private slots:
    void initTestCase()
    {
        for (const char* tool : { "Xvfb", "openbox", "xdotool", "xprop" })
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                qPrintable(QStringLiteral("%1 is missing: run scripts/setup.sh").arg(QLatin1String(tool))));
        QVERIFY(runtime.isValid());
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        QVERIFY2(x.start(QSize(1366, 768), true, 40), qPrintable(x.error()));
        QCOMPARE(x.workArea(), QRect(0, 0, 1366, 728));
        QVERIFY(run.install(sandbox.apiBaseUrl(), QStringLiteral("wm"), QStringLiteral("wm_1366x768_panel40")));
        client = run.start(env());
        QVERIFY(QTest::qWaitFor(
            [&] { return run.has(QStringLiteral("ready")) || client->state() == QProcess::NotRunning; }, 240000));
        QVERIFY2(run.has(QStringLiteral("ready")), qPrintable(run.lines().join(QLatin1Char('\n'))));
    }

    void loginFormHasTheKeys()
    {
        QCOMPARE(run.last(QStringLiteral("login-focus")).value(0), QStringLiteral("txtName"));
        QVERIFY(x.workArea().contains(run.rect(QStringLiteral("login-frame"))));
    }

    void mainWindowInsideTheWorkArea() { QVERIFY2(x.workArea().contains(mainFrame()), qPrintable(describe())); }

    void movesByItsTitleBar()
    {
        const QRect before = mainFrame();
        const QPoint grip = run.point(QStringLiteral("main-caption"));
        QVERIFY2(!grip.isNull(), "no free spot in the caption band");
        // Sideways: the window fills the work area's height, so up or down would leave it.
        const int dx = -60, dy = 0;
        QVERIFY(x.xdotool({ QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y()),
            QStringLiteral("mousedown"), QStringLiteral("1") }));
        for (int step = 1; step <= 6; ++step) {
            QTest::qWait(30); // a user's hand moves over time; the window manager follows the motion events
            QVERIFY(x.xdotool({ QStringLiteral("mousemove"), QString::number(grip.x() + dx * step / 6),
                QString::number(grip.y() + dy * step / 6) }));
        }
        QVERIFY(x.xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
        // The window follows the hand; the window manager may lag by the last motion event.
        QVERIFY2(waitMain([&] {
            const QPoint moved = mainFrame().topLeft() - before.topLeft();
            return qAbs(moved.x() - dx) <= 12 && moved.y() == dy;
        }),
            qPrintable(describe()));
        QCOMPARE(mainFrame().size(), before.size());
        QVERIFY(x.workArea().contains(mainFrame()));
    }

    void minimisesAndComesBack()
    {
        QVERIFY(clickAt(run.point(QStringLiteral("main-btnMinimize"))));
        QVERIFY2(waitMain([&] { return !mainVisible(); }), qPrintable(describe()));
        QVERIFY(x.windowProperty(mainWindowId(), "WM_STATE").contains(QLatin1String("Iconic")));
        // What a task bar does when its button is clicked.
        QVERIFY(x.xdotool({ QStringLiteral("windowactivate"), mainWindowId() }));
        QVERIFY2(waitMain([&] { return mainVisible(); }), qPrintable(describe()));
        QVERIFY(x.workArea().contains(mainFrame()));
    }

    void maximisesToTheWorkArea()
    {
        const QRect normal = mainFrame();
        QVERIFY(clickAt(run.point(QStringLiteral("main-btnMaximize"))));
        QVERIFY2(waitMain([&] { return mainState() == Qt::WindowMaximized && mainFrame() == x.workArea(); }),
            qPrintable(describe()));
        QTest::qWait(300);
        QCOMPARE(mainFrame(), x.workArea()); // and stays there
        QVERIFY(clickAt(run.point(QStringLiteral("main-btnMaximize"))));
        QVERIFY2(waitMain([&] { return mainState() == Qt::WindowNoState && mainFrame() == normal; }),
            qPrintable(describe()));
    }

    void secondStartBringsItForward()
    {
        QVERIFY(clickAt(run.point(QStringLiteral("main-btnMinimize"))));
        QVERIFY2(waitMain([&] { return !mainVisible(); }), qPrintable(describe()));
        QProcess* second = run.start(env());
        QVERIFY(DriverRun::finishes(second, 60000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(waitMain([&] { return mainVisible(); }), qPrintable(describe()));
        const QString id = QString::number(mainWindowId().toULongLong(), 16);
        QVERIFY2(QTest::qWaitFor([&] { return x.activeWindow().endsWith(id); }, kWaitMs),
            qPrintable(x.activeWindow() + QStringLiteral(" / 0x") + id));
        QVERIFY(x.workArea().contains(mainFrame()));
    }

    void closeEndsTheProgram()
    {
        QVERIFY(clickAt(run.point(QStringLiteral("main-btnClose"))));
        QVERIFY2(DriverRun::finishes(client, 60000), "the close button did not end the program");
        QCOMPARE(client->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TstWindowManager)
#include "tst_windowmanager.moc"
