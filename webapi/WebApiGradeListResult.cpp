/*
 * Reads grades from a JSON reply: each element of the data array becomes a record of id and
 * grade_name, both text.
 */
#include "webapi/WebApiGradeListResult.h"

#include "webapi/WebApiRead.h"

WebApiGradeListResult::WebApiGradeListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiGradeListResult::deserializeContinue()
{
    // Cleared first, so a failed arrayData leaves an empty list.
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiGradeListResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.grade_name = WebApiRead::text(obj, QStringLiteral("grade_name"));
        m_lstItems.append(record);
    }
}
