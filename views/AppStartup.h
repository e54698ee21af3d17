#pragma once
// The steps of the program's start-up that come before and around the event
// loop: crash handler, command line, INI settings, single instance, graphics
// mode, database, global object, fonts. main.cpp strings them together.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMap>
#include <QString>
#include <QStringList>

#include "webapi/base/WebApiServerUrl.h"

class QApplication;
class QFont;
class QSettings;

class AppStartup
{
public:
    static constexpr const char* InstanceLockName = "QYT_XIAOWAI";
    static constexpr const char* UpdaterName = "updata.exe";
    static constexpr const char* UpdaterStartArgument = "/updata_start";
    static constexpr const char* GodModeArgument = "--im-god";

    // Crash dump (LNAppPaths::crashDumpPath()); then the process ends.
    static void installCrashHandler();

    // True when any argument after the program name is exactly "--im-god".
    static bool hasGodModeArgument(int argc, const char* const* argv);

    // The API server for this run: "--api-url", the program's INI, the system INI, the compiled one.
    static WebApiServerUrl::Choice chooseServer(int argc, const char* const* argv);

    // The INI named after the executable's base name: "<folder><sep><base>.ini".
    static QString iniPathFor(const QString& modulePath, QChar separator);
    // Beside the executable for a portable copy, else in the user's data folder (LNAppPaths).
    static QString iniPath();
    // The INI as QSettings, UTF-8.
    static std::unique_ptr<QSettings> openSettings(const QString& path = iniPath());

    // True when this process must end at once: another instance holds the lock (and this is
    // not the restart after a graphics-mode switch), or the updater runs and did not start us.
    static bool checkRunningInstance(int argc, const char* const* argv, QSettings& settings);
    // After checkRunningInstance() said to end: true when that was because another client runs
    // (not the updater).
    static bool refusedForRunningInstance();
    // A second start: asks the running client to come to the front; says so when it does not
    // answer within a second. Needs an application object.
    static void answerSecondStart();

    // What a new copy of this program is started with: the "--api-url" this one got, if any.
    static std::vector<std::string> restartArguments();
    // Starts a new copy of the running executable (whatever its file name) that gets
    // past the instance check and holds the lock once this process has ended.
    static bool restartForNewLogin();

    // "ogltype" 1 (the default) is OpenGL ES, anything else software OpenGL.
    static bool usesOpenGLES(const QSettings& settings);
    // Sets the matching application attribute; before the application object exists.
    static void applyGraphicsMode(const QSettings& settings);

    // The fixed command line the application object gets instead of the process's own.
    static int& engineArgc();
    static char** engineArgv();

    // What the graphics-mode fallback asks and does; replaceable so it can be exercised
    // without a real box or a real restart.
    struct FallbackActions
    {
        std::function<bool()> askSwitch; // true: the user chose to switch
        std::function<bool()> restart; // start a new copy of the program
        std::function<void()> reportRestartFailure;
    };
    static FallbackActions nativeFallbackActions();
    // Asks to switch to software OpenGL; on yes writes the INI and restarts. False: this
    // process ends. True only when the INI cannot be written: a restart would ask again for
    // ever, so this process goes on in the mode it has.
    static bool runGraphicsModeFallback(QSettings& settings, const FallbackActions& actions);

    // How start-up tells the user something: text and one of LNPlatform's message icons.
    using Notice = std::function<void(const QString& text, int icon)>;
    // A native message box.
    static Notice nativeNotice();
    // Opens the settings database; on failure shows the native error box. True on success.
    // A damaged file is moved aside and the start goes on with fresh settings; that, and a
    // file that cannot be written, is said once through `notice`.
    static bool initDatabase(const Notice& notice = nativeNotice());

    // Everything between the application object and the first window. False: the process ends.
    static bool initApplication(QApplication& app, QSettings& settings);

    // Maps the font families the screens name onto installed faces when the named ones are
    // missing (the design's fonts are Windows/commercial faces). Returns the mapping used.
    static QMap<QString, QStringList> installFontSubstitutions();
    // "Microsoft YaHei", 14 px, vertical hinting.
    static QFont applicationFont();

    // Opens the splash window; false when it cannot be shown.
    static bool openSplash();

    // The whole program from the crash handler to the end of the event loop; the exit code.
    // `beforeSplash` (may be empty) runs once the application and the global object exist.
    static int run(int argc, char* argv[], const std::function<void()>& beforeSplash = {});
};
