/*
 * Formats log lines and appends them as records to infolog.log at the path LNAppPaths::dataFile
 * gives, opening and closing the file on every write.
 */
#include "LNTools/LNLogger.h"

#include "LNTools/LNAppPaths.h"

#include <QDateTime>
#include <QFile>
#include <QTime>

QString LNLogger::formatLine(const QString& text, int level)
{
    QString prefix;
    switch (level) {
    case Warn:
        prefix = QStringLiteral("!!--Warn-- ");
        break;
    case Error:
        prefix = QStringLiteral("XX--Error-- ");
        break;
    case Exception:
        prefix = QStringLiteral("XX--Exception-- ");
        break;
    default:
        prefix = QStringLiteral("----Info-- ");
        break;
    }
    // For example, a Warn line "x" at 09:05:03 becomes "[09:05:03]!!--Warn-- x", and any level not
    // listed gets the Info prefix.
    return QStringLiteral("[%1]%2%3").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), prefix, text);
}

QString LNLogger::logFilePath()
{
    return LNAppPaths::dataFile(QStringLiteral("infolog.log"));
}

QByteArray LNLogger::formatRecord(const QString& line)
{
    // Time-stamp line, the log line, an empty line; Windows line ends so support staff
    // can read the file with any editor.
    return QStringLiteral("%1\r\n%2\r\n\r\n").arg(QDateTime::currentDateTime().toString(Qt::TextDate), line).toUtf8();
}

void LNLogger::write(const QString& line)
{
    // Empty lines, and files that cannot be opened, are dropped without any report.
    if (line.isEmpty())
        return;
    QFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(formatRecord(line));
    file.close();
}
