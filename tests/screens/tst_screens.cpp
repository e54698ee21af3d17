// The program on the screens of classrooms and laptops, each on an X server of
// that size with a real window manager: the login and the main window lie
// whole inside the work area (never under the panel), the smallest text stays
// readable, a lesson's tabs switch and its video plays, and a real click on
// the close button ends the program. Screenshots:
// build/screenshots/screens_<size>_{login,home,lesson}.png.
#include <QtTest>

#include "tests/support/DriverRun.h"
#include "tests/support/XSession.h"
#include "tests/support/SandboxProcess.h"

class TstScreens : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;

    // A rectangle of the program (device-independent pixels) in the screen's pixels.
    static QRect devicePixels(const QRect& r, qreal dpr)
    {
        return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : { "Xvfb", "openbox", "xdotool", "xprop" })
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                qPrintable(QStringLiteral("%1 is missing: run scripts/setup.sh").arg(QLatin1String(tool))));
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("panel"); // height of the panel at the bottom; 0: none
        QTest::addColumn<qreal>("scaleFactor"); // QT_SCALE_FACTOR; 1: none
        QTest::addColumn<bool>("scaledDown"); // the windows must shrink to fit
        QTest::newRow("1024x768") << QSize(1024, 768) << 0 << 1.0 << true;
        QTest::newRow("1280x720") << QSize(1280, 720) << 0 << 1.0 << true;
        QTest::newRow("1366x768_panel40") << QSize(1366, 768) << 40 << 1.0 << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 0 << 1.0 << false;
        QTest::newRow("3840x2160_scale2") << QSize(3840, 2160) << 0 << 2.0 << false;
    }
    void fitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(int, panel);
        QFETCH(qreal, scaleFactor);
        QFETCH(bool, scaledDown);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        XSession x;
        QVERIFY2(x.start(screen, true, panel), qPrintable(x.error()));
        const QRect workArea = x.workArea();
        QCOMPARE(workArea.height(), screen.height() - panel);

        DriverRun run;
        QVERIFY(run.install(sandbox.apiBaseUrl(), QStringLiteral("table"), tag));
        QProcessEnvironment env = x.env();
        QTemporaryDir runtime; // the instance lock of this run
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (scaleFactor != 1.0)
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scaleFactor));
        QProcess* client = run.start(env);
        QVERIFY(QTest::qWaitFor([&] { return run.has(QStringLiteral("ready")) || client->state() == QProcess::NotRunning; }, 240000));
        QVERIFY2(run.has(QStringLiteral("ready")), qPrintable(run.lines().join(QLatin1Char('\n'))));

        const qreal dpr = run.last(QStringLiteral("main-dpr")).value(0).toDouble();
        QCOMPARE(dpr, scaleFactor);
        for (const char* window : { "login", "main" }) {
            const QString name = QString::fromLatin1(window);
            const QRect frame = devicePixels(run.rect(name + QStringLiteral("-frame")), dpr);
            QVERIFY2(workArea.contains(frame),
                qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves the work area").arg(name).arg(frame.x()).arg(frame.y())
                               .arg(frame.width()).arg(frame.height())));
            const double scale = run.last(name + QStringLiteral("-scale")).value(0).toDouble();
            QVERIFY2(scaledDown ? scale < 1.0 : qFuzzyCompare(scale, 1.0), qPrintable(QString::number(scale)));
        }
        // Readable: no text smaller than 11 pixels on the screen.
        for (const char* screenName : { "login", "home", "lesson" }) {
            const QStringList smallest = run.last(QStringLiteral("text-") + QLatin1String(screenName));
            QVERIFY2(smallest.value(0).toDouble() * dpr >= 11.0 - 1e-6,
                qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(screenName), smallest.join(QLatin1Char(' ')))));
        }

        qInfo().noquote() << tag << "login" << run.last(QStringLiteral("login-frame")).join(QLatin1Char(' ')) << "scale"
                          << run.last(QStringLiteral("login-scale")).value(0) << "| main"
                          << run.last(QStringLiteral("main-frame")).join(QLatin1Char(' ')) << "scale"
                          << run.last(QStringLiteral("main-scale")).value(0) << "| smallest text"
                          << run.last(QStringLiteral("text-login")).join(QLatin1Char(' '))
                          << run.last(QStringLiteral("text-home")).join(QLatin1Char(' '))
                          << run.last(QStringLiteral("text-lesson")).join(QLatin1Char(' '));

        // The lesson: tabs switch, the video plays, both on the screen.
        QVERIFY2(run.number(QStringLiteral("lesson-tab-switched")) == 1,
            qPrintable(run.last(QStringLiteral("lesson-tab_1")).join(QLatin1Char(' ')) + QStringLiteral(" / ")
                + run.last(QStringLiteral("lesson-tab_2")).join(QLatin1Char(' '))));
        QCOMPARE(run.number(QStringLiteral("lesson-video-plays")), 1);
        const QRect mainFrame = run.rect(QStringLiteral("main-frame"));
        QVERIFY(mainFrame.contains(run.rect(QStringLiteral("lesson-tabs"))));
        QVERIFY(mainFrame.contains(run.rect(QStringLiteral("lesson-video"))));
        for (const char* shot : { "login", "home", "lesson" })
            QVERIFY(QFile::exists(QStringLiteral(XW_BINARY_DIR "/screenshots/screens_%1_%2.png").arg(tag, QLatin1String(shot))));

        // A real click on the close button ends the program.
        const QPoint close = run.point(QStringLiteral("main-close"));
        QVERIFY(!close.isNull());
        QVERIFY(x.xdotool({ QStringLiteral("mousemove"), QString::number(qRound(close.x() * dpr)),
            QString::number(qRound(close.y() * dpr)), QStringLiteral("click"), QStringLiteral("1") }));
        QVERIFY2(DriverRun::finishes(client, 60000), "the close button did not end the program");
        QCOMPARE(client->exitStatus(), QProcess::NormalExit);
        QCOMPARE(client->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TstScreens)
#include "tst_screens.moc"
