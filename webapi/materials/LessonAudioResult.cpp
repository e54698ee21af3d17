#include "webapi/materials/LessonAudioResult.h"

#include "webapi/base/WebApiRead.h"

#include <QRegularExpression>
#include <QTime>

LessonAudioResult::LessonAudioResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

QList<LessonAudioResult::TimedLine> LessonAudioResult::parseTimedLines(const QString& content)
{
    QStringList parts = content.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (parts.size() == 1)
        parts = content.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);

    static const QRegularExpression tag(QStringLiteral("^\\[((\\d{2}:)?\\d{2}:\\d{2}\\.\\d{2})\\](.*)"));
    static const QRegularExpression separator(QStringLiteral("[:.]"));
    QList<TimedLine> lines;
    int previousStart = 0;
    for (QString part : qAsConst(parts)) {
        // Lines of a CRLF text keep their CR after the split at LF.
        if (part.endsWith(QLatin1Char('\r')))
            part.chop(1);
        const QRegularExpressionMatch match = tag.match(part);
        if (!match.hasMatch())
            continue;
        // "[mm:ss.xx]" or "[hh:mm:ss.xx]". The two fraction digits count
        // milliseconds, as the lesson texts were timed: ".50" is 50 ms, not 500
        // (Qt 5.15 parses "z" as a fraction of a second, so QTime::fromString is not used.)
        const QStringList fields = match.captured(1).split(separator);
        const bool withHours = fields.size() == 4;
        const int hours = withHours ? fields.at(0).toInt() : 0;
        const int minutes = fields.at(fields.size() - 3).toInt();
        const int seconds = fields.at(fields.size() - 2).toInt();
        const int millis = fields.last().toInt();
        if (!QTime::isValid(hours, minutes, seconds, millis))
            continue; // e.g. "[75:00.00]": no time of day; a start of 0 would break the durations
        const QTime time(hours, minutes, seconds, millis);
        TimedLine line;
        line.text = match.captured(3);
        line.start = time.msecsSinceStartOfDay();
        if (previousStart > 0 && !lines.isEmpty())
            lines.last().duration = line.start - previousStart;
        previousStart = line.start;
        lines.append(line);
    }
    return lines;
}

void LessonAudioResult::deserializeContinue()
{
    m_lstLines.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), "LessonAudioResult", &obj))
        return;
    m_strKewen = WebApiRead::text(obj, QStringLiteral("KEWEN"));
    m_strKwurl = WebApiRead::text(obj, QStringLiteral("KWURL"));
    m_strTextVideoUrl = WebApiRead::text(obj, QStringLiteral("text_video_url"));
    m_lstLines = parseTimedLines(WebApiRead::text(obj, QStringLiteral("content")));
}
