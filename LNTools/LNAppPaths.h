#pragma once
// Where the program keeps the files it writes. A copy in a folder its user can
// write (a portable copy, the build tree) keeps everything beside the executable,
// as it always did. A copy in a folder it cannot write (a system install) keeps
// the same files in the user's own folders instead (Qt's standard locations,
// created owner-only), so every user of a PC has settings and caches of their own.
// Every file the program writes takes its folder from here.
#include <QString>

class LNAppPaths
{
public:
    // The package's name: the folder under the user's data and cache locations and
    // under the system configuration folder.
    static QString packageName();

    // True when the program's folder lets its user write (LNPlatform::folderAllowsWriting).
    // Decided on the first call and kept for the whole run.
    static bool isPortable();

    // Settings, INI, log, crash dump and userdata: the program's folder, or
    // "<data location>/<package>" (created owner-only on first use).
    static QString dataFolder();
    // The default parent of the video cache: the program's folder, or
    // "<cache location>/<package>" (created owner-only on first use).
    static QString cacheFolder();
    // The log and the crash dump go to the same folder.
    static QString logFolder() { return dataFolder(); }

    // `name` in dataFolder(), "/"-joined, every "//" made "/".
    static QString dataFile(const QString& name);
    // The crash dump: "crash.dmp" in the working directory for a portable copy (as
    // always), else beside the log.
    static QString crashDumpPath();
    // The INI named after the executable: beside it for a portable copy, else in dataFolder().
    static QString iniPath();
    // The INI an administrator may put beside the program, whether or not the folder is writable.
    static QString programIniPath();
    // "<folder><sep><base name>.ini" for the executable at `modulePath`.
    static QString iniPathFor(const QString& modulePath, QChar separator);
    // The administrator's configuration folder (e.g. "/etc/<package>") and its INI.
    static QString systemConfigFolder();
    static QString systemIniPath();

    // Creates `path` with its missing parents; the folders it creates are their owner's only.
    static bool makeOwnerOnlyFolder(const QString& path);

private:
    static QString userFolder(int location, bool* created);
};
