#pragma once
// Static helpers around the platform: the executable's own path, the system
// name and adapter address sent with a login, native window-style edits,
// random numbers, pattern matches and property dumps.
#include <QObject>
#include <QRegularExpression>
#include <QString>

#include "LNTools/platform/LNPlatform.h"

class QWindow;

class LNTool : public QObject
{
    Q_OBJECT

public:
    // The executable as the system reports it; empty when it cannot be read.
    static QString appFilePath();
    // The text after / before the last separator of appFilePath().
    static QString appFileName();
    static QString appDirPath();
    // `name` in the application's folder (QCoreApplication::applicationDirPath()), "/"-joined.
    static QString pathBesideExecutable(const QString& name);

    // Operating-system name: the Windows name table, else the system's product name.
    static QString getOSName();
    // The Windows name for a set of version numbers; empty when unknown.
    static QString osNameFromVersion(const LNPlatform::OsVersion& version);

    // The adapter address text set at start-up (empty until then).
    static QString getAdapterAddress();
    static void setAdapterAddress(const QString& address);
    // The hardware address of the first adapter, "XX-XX-XX-XX-XX-XX"; empty on failure.
    static QString currentAdapterAddress();

    // Clear `remove`, set `add` in the window's (extended) style; true only when it changed.
    static bool modifyStyle(QWindow* w, uint remove, uint add);
    static bool modifyStyleEx(QWindow* w, uint remove, uint add);

    // Uniform in [min, max): a 32-bit (64-bit) draw scaled by (max - min) / 2^32 (2^64).
    // Returns min when the range is empty.
    static int randomInt(int min, int max);
    static qint64 randomInt(qint64 min, qint64 max);

    // Whether `pattern` finds a match in `text`; false for an invalid pattern.
    static bool regexMatch(const QString& text, const QString& pattern,
        QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

    // Compact JSON object of the properties declared by the object's most derived class.
    static QString objectToJson(const QObject* o);

private:
    static bool modifyStyleWord(QWindow* w, bool extended, uint remove, uint add);
};
