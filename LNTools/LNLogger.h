#pragma once
// Appends log records to "infolog.log" in the log folder (LNAppPaths). Stateless: every
// record opens, appends and closes the file, so a file deleted while the
// program runs is simply created again by the next record.
#include <QObject>
#include <QString>

class LNLogger : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The levels of formatLine(), in the order of AppGlobal::LogType.
    enum Level { Info = 0, Warn = 1, Error = 2, Exception = 3 };

    // "[HH:mm:ss]" + level prefix + text: the line the program's own records carry.
    static QString formatLine(const QString& text, int level);
    // Full path of the log file.
    static QString logFilePath();
    // The exact bytes one record adds to the file.
    static QByteArray formatRecord(const QString& line);
    // Appends one record; an empty line writes nothing, an unopenable file loses the line.
    static void write(const QString& line);
};
