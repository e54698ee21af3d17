/*
 * Turns the reply to a homework-list request into the total count and one page of Record values.
 * The constructor passes the reply to deserialize. deserializeContinue takes the data object,
 * reads "total", and builds each record with the lambda, reading every field through vtext.
 */
#include "webapi/classes/WebApiHomeworkerListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiHomeworkerListResult::WebApiHomeworkerListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiHomeworkerListResult::deserializeContinue()
{
    static const char* const kClass = "WebApiHomeworkerListResult";
    // Emptied before the data check, so a failed parse leaves no old records, while m_nTotal keeps
    // its last value.
    m_lstItems.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), kClass, &obj))
        return;
    m_nTotal = WebApiRead::integer(obj, QStringLiteral("total"));
    WebApiRead::listRecords(obj, kClass, &m_lstItems, [](const QJsonObject& work) {
        Record record;
        record.id = WebApiRead::vtext(work, QStringLiteral("id"));
        record.type = WebApiRead::vtext(work, QStringLiteral("type"));
        record.bid = WebApiRead::vtext(work, QStringLiteral("bid"));
        record.kwbt = WebApiRead::vtext(work, QStringLiteral("kwbt"));
        record.remark = WebApiRead::vtext(work, QStringLiteral("remark"));
        record.start_time = WebApiRead::vtext(work, QStringLiteral("start_time"));
        record.end_time = WebApiRead::vtext(work, QStringLiteral("end_time"));
        record.material_id = WebApiRead::vtext(work, QStringLiteral("material_id"));
        return record;
    });
}
