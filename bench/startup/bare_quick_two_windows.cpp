// The second baseline of the start-up benchmark: a bare Qt Quick program that
// does what the client must do before its login window, and nothing of the
// client's own: the same libraries loaded (it links what the client links),
// the same graphics attribute, the web engine initialised, a frameless
// 900 x 650 window (the splash's size) drawn first, then a 1280 x 800 window
// (the login window's size), each with the client's background picture and a
// line of Chinese text, as the design shows them. Prints "XWPHASE splash" when the first window
// drew its first frame and "XWSHOWN" when the second did.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtWebEngine>

#include <cstdio>

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

QQuickWindow* load(QQmlApplicationEngine& engine, const QByteArray& qml)
{
    const int before = engine.rootObjects().size();
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n" + qml);
    if (engine.rootObjects().size() == before)
        return nullptr;
    return qobject_cast<QQuickWindow*>(engine.rootObjects().last());
}

} // namespace

int main(int argc, char* argv[])
{
    say("XWPHASE main");
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES); // the client's default graphics mode
    QtWebEngine::initialize();
    QApplication app(argc, argv);
    say("XWPHASE app");
    QQmlApplicationEngine engine;
    QQuickWindow* splash = load(engine,
        "Window { width: 900; height: 650; visible: true; color: \"#45b77c\"; "
        "flags: Qt.Window | Qt.FramelessWindowHint\n"
        "  Image { anchors.fill: parent; fillMode: Image.PreserveAspectFit;"
        "          source: \"qrc:/Resources/Themes/Images/WindowBG/wnd_splash_01.png\" }\n"
        "  Text { anchors.centerIn: parent; text: \"正在启动...\"; font.pixelSize: 14 } }");
    if (!splash)
        return 1;
    QQuickWindow* window = nullptr;
    // Frames are swapped on the render thread; the windows are made on this one.
    QObject::connect(splash, &QQuickWindow::frameSwapped, &app, [&] {
        if (window)
            return;
        say("XWPHASE splash");
        window = load(engine,
            "Window { width: 1280; height: 800; visible: true; color: \"white\"\n"
            "  Image { anchors.fill: parent; source: \"qrc:/Resources/Themes/Images/WindowBG/y_reg_bg.png\" }\n"
            "  Text { anchors.centerIn: parent; text: \"账号登录\"; font.pixelSize: 14 } }");
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
            if (splash->isVisible()) {
                say("XWSHOWN");
                splash->close();
            }
        });
    });
    return app.exec();
}
