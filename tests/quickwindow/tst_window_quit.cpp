// Qt.quit() in QML ends the program's event loop. A test of its own: once the
// application has been told to quit, no later event loop of the process runs.
#include <QtTest>

#include <QQmlEngine>

#include "LNTools/LNQuickWindow.h"

class TestWindowQuit : public QObject
{
    Q_OBJECT

private slots:
    void qtQuitEndsTheEventLoop()
    {
        QQmlEngine* engine = LNQuickWindow::sharedEngine();
        QTimer::singleShot(0, engine, [engine] { engine->evaluate(QStringLiteral("Qt.quit()")); });
        QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); }); // only if quit never comes
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestWindowQuit)
#include "tst_window_quit.moc"
