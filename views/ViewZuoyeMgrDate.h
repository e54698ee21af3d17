#pragma once
#include <QDateTime>
#include <QString>

// How the homework screens show a stored time (seconds since 1970 as text).
namespace ViewZuoyeMgrDate {

// The local date "yyyy-MM-dd"; "无" when nothing is stored.
inline QString localDate(const QString& seconds)
{
    if (seconds.trimmed().isEmpty())
        return QStringLiteral("无");
    return QDateTime::fromSecsSinceEpoch(seconds.trimmed().toLongLong()).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace ViewZuoyeMgrDate
