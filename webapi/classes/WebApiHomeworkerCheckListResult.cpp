/*
 * Reads one page of homework submissions. It takes the total and the file domain from the "data"
 * object, then builds one Record per element of its "list". Each record carries its own files,
 * parsed by WebApiHomeworkerDetailResult::readFile.
 */
#include "webapi/classes/WebApiHomeworkerCheckListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiHomeworkerCheckListResult::WebApiHomeworkerCheckListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiHomeworkerCheckListResult::deserializeContinue()
{
    static const char* const kClass = "WebApiHomeworkerCheckListResult";
    m_lstItems.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), kClass, &obj))
        return;
    // total and domain are stored before the list is checked, so they are kept even when "list" is
    // missing or empty.
    m_nTotal = WebApiRead::integer(obj, QStringLiteral("total"));
    m_strDomain = WebApiRead::text(obj, QStringLiteral("domain"));
    WebApiRead::listRecords(obj, kClass, &m_lstItems, [](const QJsonObject& work) {
        Record record;
        record.uid = WebApiRead::text(work, QStringLiteral("uid"));
        record.nickname = WebApiRead::text(work, QStringLiteral("nickname"));
        record.avatar = WebApiRead::text(work, QStringLiteral("avatar"));
        record.star_rating = WebApiRead::text(work, QStringLiteral("star_rating"));
        record.work_remark = WebApiRead::text(work, QStringLiteral("work_remark"));
        record.back_time = WebApiRead::text(work, QStringLiteral("back_time"));
        record.post_time = WebApiRead::text(work, QStringLiteral("post_time"));
        // A missing or non-array "files" gives a record with no files; the record itself is still
        // kept.
        const QJsonArray files = work.value(QStringLiteral("files")).toArray();
        for (const QJsonValue& f : files)
            record.files.append(WebApiHomeworkerDetailResult::readFile(f.toObject()));
        return record;
    });
}
