#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// The audio of a lesson with its text, split into timed lines.
class LessonAudioResult : public LNJsonResult
{
public:
    // One line of the lesson text. Times in milliseconds from 00:00:00; the
    // duration runs to the next line's start (the last line keeps 0).
    struct TimedLine
    {
        int start = 0;
        QString text;
        int duration = 0;
    };

    explicit LessonAudioResult(QNetworkReply* reply, QObject* parent = nullptr);

    QString KEWEN() const { return m_strKewen; }
    QString KWURL() const { return m_strKwurl; }
    QString text_video_url() const { return m_strTextVideoUrl; }
    const QList<TimedLine>& lines() const { return m_lstLines; }

    // Splits a "[mm:ss.xx]text" / "[hh:mm:ss.xx]text" content into timed lines.
    static QList<TimedLine> parseTimedLines(const QString& content);

protected:
    void deserializeContinue() override;

private:
    QString m_strKewen;
    QString m_strKwurl;
    QString m_strTextVideoUrl;
    QList<TimedLine> m_lstLines;
};
