/*
 * Runs the client's start-up from main. In order, it installs the crash handler, checks for a
 * running instance and sets the graphics mode. It then builds the QApplication with a fixed
 * web-engine command line, chooses the API server, and sets up the database and global state, the
 * fonts, the splash window and the event loop. An INI file carries the graphics mode and a
 * one-shot restart reason from a quitting instance to the copy it starts, and that reason lets the
 * copy past the instance lock. run() returns 0 as soon as a step fails; most failures are shown in
 * a native message box, and database warnings in the program's own dialog once the QML types
 * exist.
 */
#include "views/AppStartup.h"

#include "LNTools/LNAppPaths.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNQuickWindow.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"
#include "app/AppInstanceChannel.h"
#include "app/MainDBContext.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiServerUrl.h"
#include "windows/WndMain.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFileInfo>
#include <QFontDatabase>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSettings>
#include <QtWebEngine>

#include <cstring>

namespace {
// Graphics mode 1 means OpenGL ES and 2 software OpenGL. The restart reason's two values tell why
// the previous instance restarted.
const QString kKeyGraphicsMode = QStringLiteral("ogltype");
const QString kKeyRestartReason = QStringLiteral("restart_ra");
const QString kRestartAfterGraphicsSwitch = QStringLiteral("ogltype");
const QString kRestartForNewLogin = QStringLiteral("relogin");
// Set by checkRunningInstance and read by run through refusedForRunningInstance.
bool s_bRefusedForRunningInstance = false;
// Set in run once the server is chosen; restartArguments passes the server on only when it is
// true.
bool s_bServerFromCommandLine = false;

void showError(const QString& text)
{
    LNPlatform::messageBox("错误", text.toStdString(), LNPlatform::ButtonsOk, LNPlatform::IconError);
}

// Free faces that stand in for the design's Windows/commercial fonts, best first.
const QStringList kSansFaces { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback") };
const QStringList kKaiFaces { QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL KaitiM GB"),
    QStringLiteral("KaiTi"), QStringLiteral("STKaiti") };
} // namespace

void AppStartup::installCrashHandler()
{
    // Kept for the whole run: the handler may only copy it when the crash comes.
    static const QByteArray dumpPath = QFile::encodeName(LNAppPaths::crashDumpPath());
    LNPlatform::installCrashHandler(dumpPath.constData(), "错误", "非常抱歉，程序无法继续运行，请联系客服人员！");
}

bool AppStartup::hasGodModeArgument(int argc, const char* const* argv)
{
    // argv[0] is the program and is skipped, as are null entries.
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], GodModeArgument) == 0)
            return true;
    }
    return false;
}

QString AppStartup::iniPathFor(const QString& modulePath, QChar separator)
{
    return LNAppPaths::iniPathFor(modulePath, separator);
}

WebApiServerUrl::Choice AppStartup::chooseServer(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return WebApiServerUrl::choose(arguments, LNAppPaths::programIniPath(), LNAppPaths::systemIniPath());
}

QString AppStartup::iniPath()
{
    return LNAppPaths::iniPath();
}

std::unique_ptr<QSettings> AppStartup::openSettings(const QString& path)
{
    // INI text is read and written as UTF-8, so non-ASCII values keep their text.
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    return settings;
}

bool AppStartup::checkRunningInstance(int argc, const char* const* argv, QSettings& settings)
{
    // The restart reason is good for one start only: left in place it would let a later,
    // ordinary second start through as well.
    const QString restartReason = settings.value(kKeyRestartReason).toString();
    if (settings.contains(kKeyRestartReason)) {
        settings.remove(kKeyRestartReason);
        settings.sync();
    }
    // Reset on each call, so it reflects only the latest check.
    s_bRefusedForRunningInstance = false;
    // If the lock is taken, this is the only instance. If another instance holds it, only the two
    // restart reasons may go on; otherwise true with the refused flag means an ordinary second
    // start.
    if (!LNPlatform::acquireInstanceLock(InstanceLockName)) {
        if (restartReason != kRestartAfterGraphicsSwitch && restartReason != kRestartForNewLogin) {
            s_bRefusedForRunningInstance = true;
            return true;
        }
        qCInfo(lcApp) << "restart (" << restartReason << ") while the old instance ends";
        // Hold the lock as soon as the old instance lets go, so a later plain start is refused.
        LNPlatform::takeOverInstanceLock(InstanceLockName);
    }

    bool ok = false;
    const std::vector<std::string> names = LNPlatform::runningProcessNames(&ok);
    // A failed process listing lets the start go on.
    if (!ok)
        return false;
    // While the updater runs, the start is refused silently (true without the refused flag),
    // unless argv[1] is the updater's start argument.
    for (const std::string& name : names) {
        if (name == UpdaterName)
            return !(argc > 1 && argv[1] && std::strcmp(argv[1], UpdaterStartArgument) == 0);
    }
    return false;
}

bool AppStartup::refusedForRunningInstance()
{
    return s_bRefusedForRunningInstance;
}

void AppStartup::answerSecondStart()
{
    // Asks the running client to bring its window forward; the user sees the warning only when it
    // does not answer.
    if (AppInstanceChannel(QString::fromLatin1(InstanceLockName)).askToShow())
        return;
    qCWarning(lcApp) << "the running client did not answer";
    LNPlatform::messageBox("提示",
        "青砚堂校外版已经在运行，但是没有响应。\n请稍候再试；如果一直没有响应，请结束它后重新启动。",
        LNPlatform::ButtonsOk, LNPlatform::IconWarning);
}

std::vector<std::string> AppStartup::restartArguments()
{
    // A server chosen on the command line stays chosen; the INI and the default are read again anyway.
    if (!s_bServerFromCommandLine)
        return {};
    return { WebApiServerUrl::Argument, WebApiBase::baseUrl().toStdString() };
}

bool AppStartup::restartForNewLogin()
{
    // The new copy reads the reason once and waits for this instance's lock.
    std::unique_ptr<QSettings> settings = openSettings();
    // The reason is written before the start so the new copy finds it. After a failed start it is
    // removed again, so the next ordinary start is not let through.
    settings->setValue(kKeyRestartReason, kRestartForNewLogin);
    settings->sync();
    if (LNPlatform::startDetached(LNPlatform::modulePath(), restartArguments()))
        return true;
    settings->remove(kKeyRestartReason);
    settings->sync();
    return false;
}

bool AppStartup::usesOpenGLES(const QSettings& settings)
{
    // A missing key counts as 1, so OpenGL ES is the default; any other value selects software
    // OpenGL.
    return settings.value(kKeyGraphicsMode, 1).toInt() == 1;
}

void AppStartup::applyGraphicsMode(const QSettings& settings)
{
    // These attributes must be set before the QApplication exists, which is why run calls this
    // first.
    if (usesOpenGLES(settings))
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
    else
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

int& AppStartup::engineArgc()
{
    // Matches the four non-null entries of engineArgv. It is returned by reference because
    // QApplication takes argc as int&.
    static int argc = 4;
    return argc;
}

char** AppStartup::engineArgv()
{
    // Writable storage: QApplication may rearrange its argv.
    static char program[] = "";
    static char flash[] = "--ppapi-flash-path=pepflashplayer.dll";
    static char sandbox[] = "--no-sandbox";
    static char gpu[] = "--disable-gpu";
    static char* argv[] = { program, flash, sandbox, gpu, nullptr };
    return argv;
}

AppStartup::FallbackActions AppStartup::nativeFallbackActions()
{
    FallbackActions actions;
    // OK on the box means switch modes; Cancel means quit.
    actions.askSwitch = [] {
        return LNPlatform::messageBox("提示",
                   "您的电脑配置不支持“青砚堂校外极速版”。\n点击“确定”切换到“青砚堂校外普通版”；\n点击“取消”退出程序！",
                   LNPlatform::ButtonsOkCancel, LNPlatform::IconWarning)
            == LNPlatform::ResultOk;
    };
    actions.restart = [] { return LNPlatform::startDetached(LNPlatform::modulePath(), restartArguments()); };
    actions.reportRestartFailure
        = [] { showError(QStringLiteral("无法重新启动程序，请从桌面快捷方式或安装目录里重新启动程序。")); };
    return actions;
}

bool AppStartup::runGraphicsModeFallback(QSettings& settings, const FallbackActions& actions)
{
    // No asker, or a Cancel answer, returns false, and initApplication then gives up the start.
    if (!actions.askSwitch || !actions.askSwitch())
        return false;
    // Mode 2 and the restart reason are saved together, so the restarted copy uses software OpenGL
    // and passes the lock while this instance ends.
    settings.setValue(kKeyRestartReason, kRestartAfterGraphicsSwitch);
    settings.setValue(kKeyGraphicsMode, 2);
    settings.sync();
    // The mode cannot be saved, so a restart would come back in the same mode. Returning true lets
    // this instance go on with the software scene graph instead.
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcApp) << "cannot write" << settings.fileName() << "- going on in the current graphics mode";
        return true;
    }
    if (!actions.restart || !actions.restart()) {
        if (actions.reportRestartFailure)
            actions.reportRestartFailure();
    }
    // Also false after a successful restart, so this instance stops and leaves the run to the new
    // copy.
    return false;
}

AppStartup::Notice AppStartup::nativeNotice()
{
    // IconError gets the error title; any other icon gets the notice title.
    return [](const QString& text, int icon) {
        LNPlatform::messageBox(
            icon == LNPlatform::IconError ? "错误" : "提示", text.toStdString(), LNPlatform::ButtonsOk, icon);
    };
}

bool AppStartup::initDatabase(const Notice& notice)
{
    // A failed connection or a failed check ends the start with an error. A file moved aside, or
    // one that cannot be written, only gives a warning.
    const MainDBContext::StartupOpen opened = MainDBContext::openAtStartup();
    if (opened.connectionFailed) {
        qCWarning(lcDb) << "cannot open the settings database:" << opened.error;
        notice(QStringLiteral("无法初始化数据库文件！error=%1").arg(opened.error), LNPlatform::IconError);
        return false;
    }
    if (!opened.ok) {
        notice(QStringLiteral("无法校验数据库！"), LNPlatform::IconError);
        return false;
    }
    if (!opened.movedAsideTo.isEmpty())
        notice(QStringLiteral("设置文件已损坏，已改名为“%1”保留。\n程序将使用新的设置启动，请重新登录。")
                   .arg(QFileInfo(opened.movedAsideTo).fileName()),
            LNPlatform::IconWarning);
    if (!opened.writable)
        notice(QStringLiteral("设置文件“%1”无法写入，本次更改的设置将不会被保存。")
                   .arg(QFileInfo(MainDBContext::databasePath()).fileName()),
            LNPlatform::IconWarning);
    return true;
}

bool AppStartup::initApplication(QApplication& app, QSettings& settings)
{
    QOpenGLContext* shareContext = QOpenGLContext::globalShareContext();
    if (!shareContext || !shareContext->isValid()) {
        // In OpenGL ES mode the user is offered software OpenGL; a declined offer or a started
        // restart ends this start here.
        if (usesOpenGLES(settings) && !runGraphicsModeFallback(settings, nativeFallbackActions()))
            return false;
        // Already in the normal mode, or the switch cannot be saved: offering it again would
        // restart forever. Draw the screens without OpenGL instead; only the web views go without.
        qCWarning(lcApp) << "no OpenGL share context; using the software scene graph";
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    // An error ends the start before any window can exist: the native box says it.
    // A warning waits for the program's own message dialog, once the QML types are there.
    QStringList warnings;
    const Notice native = nativeNotice();
    const Notice deferWarnings = [&warnings, &native](const QString& text, int icon) {
        if (icon == LNPlatform::IconError)
            native(text, icon);
        else
            warnings << text;
    };
    if (!initDatabase(deferWarnings)) {
        QCoreApplication::exit(0);
        return false;
    }

    AppGlobal* global = AppGlobal::instance();
    global->createUserDataFolder();
    // A nonzero result from either init, or a missing user info, ends the start.
    const int runInfo = global->initRunInfo();
    if (runInfo != 0) {
        showError(QStringLiteral("无法初始化全局运行信息，请稍候再试！"));
        QCoreApplication::exit(0);
        return false;
    }
    if (global->initUserInfo() != 0 || !global->userInfo()) {
        showError(QStringLiteral("无法初始化全局用户信息，请稍候再试！"));
        QCoreApplication::exit(0);
        return false;
    }
    registerQmlTypes();
    // The main window restarts the program through restartForNewLogin.
    WndMain::setProgramRestart(&AppStartup::restartForNewLogin);

    installFontSubstitutions();
    app.setFont(applicationFont());
    // The dialog is the only window yet: closing it must not end the program.
    app.setQuitOnLastWindowClosed(false);
    // Warnings collected by deferWarnings during initDatabase are shown now, each in the program's
    // own message box.
    for (const QString& text : qAsConst(warnings))
        global->messageBox(nullptr, text, AppGlobal::AlertInfo, true);
    // Restored, so closing the last real window ends the program.
    app.setQuitOnLastWindowClosed(true);
    return true;
}

QMap<QString, QStringList> AppStartup::installFontSubstitutions()
{
    // Each design face that is not installed gets a substitution list: the free faces found, then
    // the first Simplified Chinese family as a last resort. Kai-style names try Kai faces before
    // the sans ones. With only Noto Sans CJK SC and WenQuanYi Micro Hei installed, "Microsoft
    // YaHei" maps to those two plus the first Chinese family.
    const QFontDatabase fonts;
    QStringList anyChinese = fonts.families(QFontDatabase::SimplifiedChinese);
    const auto installed = [&fonts](const QStringList& wanted) {
        QStringList out;
        for (const QString& family : wanted) {
            if (fonts.hasFamily(family))
                out << family;
        }
        return out;
    };
    QStringList sans = installed(kSansFaces);
    QStringList kai = installed(kKaiFaces) + sans;
    if (!anyChinese.isEmpty()) {
        sans << anyChinese.first();
        kai << anyChinese.first();
    }

    const QList<QPair<QString, QStringList>> wanted {
        { QStringLiteral("Microsoft YaHei"), sans },
        { QStringLiteral("微软雅黑"), sans },
        { QStringLiteral("PingFang"), sans },
        { QStringLiteral("PINGFANG MEDIUM"), sans },
        { QStringLiteral("楷体"), kai },
        { QStringLiteral("迷你简少儿"), kai },
    };
    QMap<QString, QStringList> used;
    for (const auto& entry : wanted) {
        // Installed faces are left alone, and an empty list installs nothing.
        if (fonts.hasFamily(entry.first) || entry.second.isEmpty())
            continue;
        QStringList faces = entry.second;
        // The first Chinese family may already be in the list, so the duplicate is removed.
        faces.removeDuplicates();
        QFont::insertSubstitutions(entry.first, faces);
        used.insert(entry.first, faces);
    }
    return used;
}

QFont AppStartup::applicationFont()
{
    // Where this face is not installed, the substitutions set above supply the free sans faces.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(14);
    return font;
}

bool AppStartup::openSplash()
{
    const QUrl url(QStringLiteral("qrc:/Windows/WndSplash.qml"));
    if (LNQuickWindow::createWindow(url, nullptr, true))
        return true;
    // Only logged; run then returns 0.
    qCWarning(lcApp) << "cannot open the splash window";
    return false;
}

int AppStartup::run(int argc, char* argv[], const std::function<void()>& beforeSplash)
{
    // Installed first so that the rest of the start is covered.
    installCrashHandler();
    const bool godMode = hasGodModeArgument(argc, argv);
    std::unique_ptr<QSettings> settings = openSettings();
    if (checkRunningInstance(argc, argv, *settings)) {
        if (refusedForRunningInstance()) {
            // A bare QCoreApplication is built only for a refused second start; an updater refusal
            // returns without any message.
            QCoreApplication local(argc, argv);
            answerSecondStart();
        }
        return 0;
    }
    applyGraphicsMode(*settings);
    // Called after the graphics attributes are set and before the QApplication is created.
    QtWebEngine::initialize();

    // The web engine reads its switches from this fixed command line, never the user's.
    auto app = std::make_unique<QApplication>(engineArgc(), engineArgv());
    const WebApiServerUrl::Choice server = chooseServer(argc, argv);
    if (!server.error.isEmpty()) {
        qCWarning(lcApp) << "unusable API server" << server.value << "from" << server.source << ":" << server.error;
        showError(WebApiServerUrl::errorText(server));
        // On every early exit the application is destroyed before run returns.
        app.reset();
        return 0;
    }
    WebApiBase::setBaseUrl(server.url);
    s_bServerFromCommandLine = server.fromCommandLine;
    if (!initApplication(*app, *settings)) {
        app.reset();
        return 0;
    }
    AppGlobal::instance()->log(QStringLiteral("API server %1 (%2)").arg(server.url, server.source), AppGlobal::LogInfo,
        true, true);
    AppGlobal::instance()->log(QStringLiteral("files in %1%2")
                                   .arg(LNAppPaths::dataFolder(),
                                       LNAppPaths::isPortable() ? QStringLiteral(" (beside the program)")
                                                                : QStringLiteral(" (this user's folder)")),
        AppGlobal::LogInfo, true, true);
    // Taken from the user's own argv, read at the start of run; the QApplication was given the
    // fixed engine command line instead.
    if (godMode)
        AppGlobal::instance()->setGodMode(1);
    if (beforeSplash)
        beforeSplash();
    if (!openSplash()) {
        app.reset();
        return 0;
    }

    // Later starts find this client here and bring its window forward.
    AppInstanceChannel channel(QString::fromLatin1(InstanceLockName));
    channel.listen();

    const int ret = app->exec();
    // The database is closed before the application is destroyed.
    MainDBContext::closeDatabase();
    app.reset();
    settings.reset();
    return ret;
}
