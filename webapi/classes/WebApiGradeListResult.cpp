/*
 * Fills a list of grades, each with an id and a name, from the reply's "data" array on
 * construction. The list is cleared first, so a wrong-shaped or empty array leaves it empty.
 */
#include "webapi/classes/WebApiGradeListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiGradeListResult::WebApiGradeListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiGradeListResult::deserializeContinue()
{
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiGradeListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.id = WebApiRead::text(obj, QStringLiteral("id"));
        record.grade_name = WebApiRead::text(obj, QStringLiteral("grade_name"));
        return record;
    });
}
