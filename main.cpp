// Entry point. (Skeleton: replaced by the real start-up sequence.)
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine(QUrl(QStringLiteral("qrc:/Windows/WndSplash.qml")));
    return app.exec();
}
