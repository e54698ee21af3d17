// Entry point: crash handler, single instance, graphics mode, web engine, then the
// application object, the settings and the global object, and the splash window.
#include <QApplication>
#include <QSettings>
#include <QtWebEngine>

#include "app/AppGlobal.h"
#include "app/AppInstanceChannel.h"
#include "app/AppStartup.h"
#include "app/MainDBContext.h"

int main(int argc, char* argv[])
{
    AppStartup::installCrashHandler();
    const bool godMode = AppStartup::hasGodModeArgument(argc, argv);
    std::unique_ptr<QSettings> settings = AppStartup::openSettings();
    if (AppStartup::checkRunningInstance(argc, argv, *settings)) {
        if (AppStartup::refusedForRunningInstance()) {
            QCoreApplication local(argc, argv);
            AppStartup::answerSecondStart();
        }
        return 0;
    }
    AppStartup::applyGraphicsMode(*settings);
    QtWebEngine::initialize();

    // The web engine reads its switches from this fixed command line, never the user's.
    auto app = std::make_unique<QApplication>(AppStartup::engineArgc(), AppStartup::engineArgv());
    if (!AppStartup::initApplication(*app, *settings)) {
        app.reset();
        return 0;
    }
    if (godMode)
        AppGlobal::instance()->setGodMode(1);
    if (!AppStartup::openSplash()) {
        app.reset();
        return 0;
    }

    // Later starts find this client here and bring its window forward.
    AppInstanceChannel channel(QString::fromLatin1(AppStartup::InstanceLockName));
    channel.listen();

    const int ret = app->exec();
    MainDBContext::closeDatabase();
    app.reset();
    settings.reset();
    return ret;
}
