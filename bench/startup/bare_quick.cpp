// The baseline of the start-up benchmark: a bare Qt Quick program that
// initialises the web engine as the client does and shows one 1280 x 800
// window; it prints "XWSHOWN" when the window drew its first frame.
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
} // namespace

int main(int argc, char* argv[])
{
    say("XWPHASE main");
    QtWebEngine::initialize();
    QApplication app(argc, argv);
    say("XWPHASE app");
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { width: 1280; height: 800; visible: true; color: \"white\" }");
    if (engine.rootObjects().isEmpty())
        return 1;
    say("XWPHASE window");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] {
        if (!drawn)
            say("XWSHOWN");
        drawn = true;
    });
    return app.exec();
}
