/*
 * Resolves every folder and file path the program writes to, choosing once per run between the
 * executable's folder and the user's standard locations. isPortable() picks the branch. In the
 * per-user branch, dataFolder() and cacheFolder() go through userFolder(), which creates the
 * folder with makeOwnerOnlyFolder() and records success in a flag owned by its caller. The
 * single-file paths are then joined onto those folders.
 */
#include "LNTools/LNAppPaths.h"

#include "LNTools/LNTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef XW_PACKAGE_NAME
#define XW_PACKAGE_NAME "qyclient"
#endif
#ifndef XW_SYSTEM_CONFIG_DIR
// Adjacent string literals join at compile time into one path, so the package name has to be a
// string literal.
#define XW_SYSTEM_CONFIG_DIR "/etc/" XW_PACKAGE_NAME
#endif

namespace {
QString joined(const QString& folder, const QString& name)
{
    // Joins with "/" and then collapses every "//" in the result, so a folder ending in "/" still
    // works: "/" and "x" give "//x", which becomes "/x".
    return QStringLiteral("%1/%2").arg(folder, name).replace(QLatin1String("//"), QLatin1String("/"));
}

// The executable's folder with "/" separators; known before the application object exists.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::fromNativeSeparators(LNTool::appDirPath());
}
} // namespace

QString LNAppPaths::packageName()
{
    return QStringLiteral(XW_PACKAGE_NAME);
}

bool LNAppPaths::isPortable()
{
    // A function-local static, so the lambda runs only on the first call, and the language makes
    // that initialisation happen once even if threads race.
    static const bool portable = [] {
        return LNPlatform::folderAllowsWriting(LNTool::appDirPath().toStdString());
    }();
    return portable;
}

QString LNAppPaths::userFolder(int location, bool* created)
{
    const QString base = QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(location));
    // No standard location (no home in the environment): one hidden folder in the home Qt finds.
    const QString folder
        = base.isEmpty() ? QDir::homePath() + QStringLiteral("/.") + packageName() : joined(base, packageName());
    // The flag turns true only when creation succeeds, so a failed creation is tried again on the
    // next call. The data and cache folders each pass their own flag, so each is created
    // separately.
    if (!*created)
        *created = makeOwnerOnlyFolder(folder);
    return folder;
}

QString LNAppPaths::dataFolder()
{
    if (isPortable())
        return programFolder();
    static bool created = false;
    return userFolder(QStandardPaths::GenericDataLocation, &created);
}

QString LNAppPaths::cacheFolder()
{
    if (isPortable())
        return programFolder();
    static bool created = false;
    return userFolder(QStandardPaths::GenericCacheLocation, &created);
}

QString LNAppPaths::dataFile(const QString& name)
{
    if (isPortable())
        return LNTool::pathBesideExecutable(name);
    return joined(dataFolder(), name);
}

QString LNAppPaths::crashDumpPath()
{
    if (isPortable())
        return QStringLiteral("crash.dmp");
    return joined(logFolder(), QStringLiteral("crash.dmp"));
}

QString LNAppPaths::iniPath()
{
    if (isPortable())
        return programIniPath();
    const QString beside = programIniPath();
    // Keeps only the file name after the last separator: "/opt/app/qyclient.ini" becomes
    // "qyclient.ini", which is placed in the data folder.
    return joined(dataFolder(), beside.mid(beside.lastIndexOf(QLatin1Char(LNPlatform::pathSeparator())) + 1));
}

QString LNAppPaths::programIniPath()
{
    return iniPathFor(LNTool::appFilePath(), QLatin1Char(LNPlatform::pathSeparator()));
}

QString LNAppPaths::iniPathFor(const QString& modulePath, QChar separator)
{
    // With '/', "/opt/app/qyclient" cuts at 8, giving folder "/opt/app" and the result
    // "/opt/app/qyclient.ini". With '\\', "C:\\app\\run.exe" loses ".exe" and gives
    // "C:\\app\\run.ini"; only the last dot of the file name is cut.
    const int cut = modulePath.lastIndexOf(separator);
    const QString folder = cut < 0 ? QString() : modulePath.left(cut);
    QString baseName = cut < 0 ? modulePath : modulePath.mid(cut + 1);
    const int dot = baseName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        baseName.truncate(dot);
    return folder + separator + baseName + QStringLiteral(".ini");
}

QString LNAppPaths::systemConfigFolder()
{
    return QStringLiteral(XW_SYSTEM_CONFIG_DIR);
}

QString LNAppPaths::systemIniPath()
{
    return joined(systemConfigFolder(), packageName() + QStringLiteral(".ini"));
}

bool LNAppPaths::makeOwnerOnlyFolder(const QString& path)
{
    const QFileInfo info(path);
    // An existing folder counts as success and keeps its permissions; only folders made here are
    // restricted.
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    // Recurses up to the nearest existing ancestor, so parents are created before their children.
    if (!QFileInfo(parent).isDir() && !makeOwnerOnlyFolder(parent))
        return false;
    // If mkdir fails but the folder exists by now, it still counts as made, and its permissions
    // are left as they are.
    if (!QDir().mkdir(path))
        return QFileInfo(path).isDir();
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
