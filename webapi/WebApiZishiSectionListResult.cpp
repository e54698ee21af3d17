/*
 * Builds records of url and medianame from the reply's data array. The list is cleared first and
 * stays empty when no array is found.
 */
#include "webapi/WebApiZishiSectionListResult.h"

#include "webapi/WebApiRead.h"

WebApiZishiSectionListResult::WebApiZishiSectionListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZishiSectionListResult::deserializeContinue()
{
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "WebApiZishiSectionListResult", &array))
        return;
    // Reserves once, because each element appends exactly one record.
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.url = WebApiRead::text(obj, QStringLiteral("url"));
        record.medianame = WebApiRead::text(obj, QStringLiteral("medianame"));
        m_lstItems.append(record);
    }
}
