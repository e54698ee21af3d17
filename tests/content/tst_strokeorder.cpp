// The stroke-order view on its own: the Flash emulator starts in the page,
// the sandbox's movie animates, a later movie is switched inside the same
// page, and an emulator that cannot start or a movie that cannot load leaves
// a clear message instead of a blank area.
#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngine>

#include "LNTools/LNQuickWindow.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "video/LnfsServer.h"
#include "video/QYTFlashPlayer.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"

// What the view asks of the main window: the page text of a movie.
class BishunPage : public QObject
{
    Q_OBJECT
public:
    // Loads the player page from the resource and replaces every "%1" in it with the movie URL. If
    // the resource cannot be opened, it returns an empty string.
    Q_INVOKABLE QString getBishunHtml(const QString& swf) const
    {
        QFile f(QStringLiteral(":/Resources/Themes/VideoPlayer/FlashPlayer.html"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).replace(QStringLiteral("%1"), swf)
                                           : QString();
    }
};

class TstStrokeOrder : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // A member, so it outlives every window that reaches it through the "bishunPage" context
    // property.
    BishunPage page;

    QString movie(int id) const
    {
        return QStringLiteral("http://%1/sz/flash/d_%2.swf").arg(sandbox.mediaHost()).arg(id);
    }
    QQuickWindow* open(const QString& swf)
    {
        // A child of the shared engine's root context, so "bishunPage" is visible only to objects
        // created in this window and not to the rest of the engine.
        auto* context = new QQmlContext(LNQuickWindow::sharedEngine()->rootContext());
        context->setContextProperty(QStringLiteral("bishunPage"), &page);
        QQmlComponent c(LNQuickWindow::sharedEngine());
        // The URL is pasted between single quotes in the inline QML, so it must not contain a
        // single quote. The "view" alias is what view() reads back.
        c.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport 'qrc:/Windows/Views/Course'\n"
                                 "Window { width: 480; height: 480; visible: true\n"
                                 "  property alias view: v\n"
                                 "  StrokeOrderView { id: v; anchors.fill: parent; wnd: bishunPage; swf: '%1' }\n}\n")
                      .arg(swf)
                      .toUtf8(),
            QUrl(QStringLiteral("qrc:/Windows/TestStrokeOrder.qml")));
        QObject* o = c.create(context);
        // On failure the errors are printed and a null window comes back, which the caller's
        // QVERIFY(w) catches.
        if (!o)
            qWarning().noquote() << c.errorString();
        // Ties the context's lifetime to the window, which each test owns through a
        // QScopedPointer.
        context->setParent(o);
        auto* w = qobject_cast<QQuickWindow*>(o);
        // Waiting for exposure makes grabWindow and the state timeouts start from a shown window.
        if (w)
            QTest::qWaitForWindowExposed(w);
        return w;
    }
    static QQuickItem* view(QQuickWindow* w) { return w->property("view").value<QQuickItem*>(); }
    // flashState is read as a string. The tests wait for "playing" or "error".
    static QString state(QQuickWindow* w) { return view(w)->property("flashState").toString(); }
    // view, state and message dereference without checks, so they require a window built by
    // open().
    static QQuickItem* message(QQuickWindow* w)
    {
        return view(w)->findChild<QQuickItem*>(QStringLiteral("strokeOrderMessage"));
    }
    // Samples every second row and column and counts pixels with gray below 80. A 480×480 grab
    // gives 240×240 = 57600 samples.
    static int darkPixels(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (qGray(image.pixel(x, y)) < 80)
                    ++n;
        return n;
    }
    static void save(const QImage& image, const QString& name)
    {
        // mkpath creates the folder when needed. Each run overwrites the files of the same name.
        QDir().mkpath(QStringLiteral(XW_BINARY_DIR "/screenshots"));
        image.save(QStringLiteral(XW_BINARY_DIR "/screenshots/%1.png").arg(name));
    }

private slots:
    void initTestCase()
    {
        // Deleting the database file first makes each run open a fresh database.
        QFile::remove(MainDBContext::databasePath());
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        QCOMPARE(AppGlobal::instance()->init(), 0);
        registerQmlTypes();
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
    }

    // Runs after every test function and data row, so a temporary emulator directory from the
    // failure rows is not used by later tests.
    void cleanup() { QYTFlashPlayer::setEmulatorDirForTests(QString()); }

    void animationPlaysAndSwitchesMoviesInPlace()
    {
        QVERIFY2(!QYTFlashPlayer::emulatorDir().isEmpty(), "the emulator is missing: run scripts/setup.sh");
        QScopedPointer<QQuickWindow> w(open(movie(10001)));
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(state(w.data()), QStringLiteral("playing"), 180000);
        QVERIFY(!message(w.data())->isVisible());
        // The frames are grabbed 700 ms and 2000 ms after "playing". Together they must hold more
        // than 100 dark samples and must differ.
        QTest::qWait(700);
        const QImage first = w->grabWindow();
        QTest::qWait(1300);
        const QImage second = w->grabWindow();
        save(first, QStringLiteral("strokeorder_a"));
        save(second, QStringLiteral("strokeorder_b"));
        QVERIFY(darkPixels(first) + darkPixels(second) > 100); // strokes on the practice grid
        QVERIFY(first != second); // and they grow

        // The movie came through the page's own origin.
        const QString relayed = QYTFlashPlayer().movieUrl(movie(10001));
        QVERIFY(relayed.startsWith(QStringLiteral("http://127.0.0.1:%1/").arg(LnfsServer::instance().port())));

        // Another character: the same page loads the next movie.
        QQuickItem* web = view(w.data())->findChild<QQuickItem*>(QStringLiteral("strokeOrderWeb"));
        QVERIFY(web);
        // Any full page reload would emit loadingChanged. The count is checked only after
        // "playing" returns, so a reload during the switch is caught.
        QSignalSpy loads(web, SIGNAL(loadingChanged(QQuickWebEngineLoadRequest*)));
        QSignalSpy titles(web, SIGNAL(titleChanged()));
        // Setting swf on the live view is what triggers the in-page switch.
        view(w.data())->setProperty("swf", movie(10002));
        QTRY_VERIFY(titles.count() >= 2); // "loading", then "playing"
        QTRY_COMPARE_WITH_TIMEOUT(state(w.data()), QStringLiteral("playing"), 60000);
        QCOMPARE(loads.count(), 0); // no page reload
    }

    void movieThatCannotLoadShowsAMessage()
    {
        // A text file under the flash path, which the player must reject with the "error" state.
        QScopedPointer<QQuickWindow> w(open(QStringLiteral("http://%1/sz/flash/missing.txt").arg(sandbox.mediaHost())));
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(state(w.data()), QStringLiteral("error"), 180000);
        QTRY_VERIFY(message(w.data())->isVisible());
        // The exact wording is compared, so changing the view's message means changing this line.
        QCOMPARE(message(w.data())->property("text").toString(), QStringLiteral("笔顺动画加载失败，请检查网络后重试。"));
        save(w->grabWindow(), QStringLiteral("strokeorder_movie_missing"));
    }

    void emulatorThatCannotStartShowsAMessage_data()
    {
        QTest::addColumn<QByteArray>("script"); // the emulator's main script; empty: no emulator at all
        QTest::newRow("broken emulator") << QByteArray("throw new Error('broken');");
        QTest::newRow("no emulator") << QByteArray();
    }
    void emulatorThatCannotStartShowsAMessage()
    {
        QFETCH(QByteArray, script);
        QTemporaryDir dir;
        // For the empty row no ruffle.js is written, leaving an empty directory.
        if (!script.isEmpty()) {
            QFile f(dir.filePath(QStringLiteral("ruffle.js")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(script);
        }
        // Must be set before open(), which builds the page that starts the emulator.
        QYTFlashPlayer::setEmulatorDirForTests(dir.path());
        QScopedPointer<QQuickWindow> w(open(movie(10001)));
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(state(w.data()), QStringLiteral("error"), 60000);
        QTRY_VERIFY(message(w.data())->isVisible());
        // Only non-empty text is required, since the two failure kinds may be worded differently.
        QVERIFY(!message(w.data())->property("text").toString().isEmpty());
        // The data tag "broken emulator" gives the file name "strokeorder_broken_emulator".
        save(w->grabWindow(),
            QStringLiteral("strokeorder_")
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    }
};

int main(int argc, char** argv)
{
    // As the program starts: the web engine before the application, with its switches.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // QtWebEngine must be initialized, and the context-sharing attribute set, before the
    // QApplication is constructed.
    QtWebEngine::initialize();
    // The application gets AppStartup's engine arguments, while the test's own arguments go to
    // qExec.
    QApplication app(AppStartup::engineArgc(), AppStartup::engineArgv());
    TstStrokeOrder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_strokeorder.moc"
