/*
 * Turns the reply to a student-homework-detail request into the review values and the list of
 * submitted files. The constructor hands the reply to deserialize. deserializeContinue then takes
 * the data object, reads the review values from its "info" object, and builds each file record
 * with readFile.
 */
#include "webapi/classes/WebApiHomeworkerDetailResult.h"

#include "webapi/base/WebApiRead.h"

WebApiHomeworkerDetailResult::WebApiHomeworkerDetailResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiHomeworkerDetailResult::deserializeContinue()
{
    static const char* const kClass = "WebApiHomeworkerDetailResult";
    // Cleared before the data check, so a reply without a data object leaves no files from an
    // earlier parse.
    m_lstFiles.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), kClass, &obj))
        return;
    const QJsonObject info = obj.value(QStringLiteral("info")).toObject();
    // A missing or non-object "info" gives an empty object here. That case is logged, the review
    // fields keep their earlier values, and the files are still read.
    if (info.isEmpty()) {
        WebApiRead::logFault(kClass, "objinfo is empty.");
    } else {
        m_nStarRating = WebApiRead::integer(info, QStringLiteral("star_rating"));
        // The remark is the teacher's text, not a number.
        m_strWorkRemark = WebApiRead::vtext(info, QStringLiteral("work_remark"));
        m_nBackTime = WebApiRead::integer(info, QStringLiteral("back_time"));
        m_nPostTime = WebApiRead::integer(info, QStringLiteral("post_time"));
    }
    WebApiRead::listRecords(obj, kClass, &m_lstFiles, &WebApiHomeworkerDetailResult::readFile);
}

WebApiHomeworkerDetailResult::File WebApiHomeworkerDetailResult::readFile(const QJsonObject& obj)
{
    File file;
    file.id = WebApiRead::text(obj, QStringLiteral("id"));
    file.fid = WebApiRead::text(obj, QStringLiteral("fid"));
    file.path = WebApiRead::text(obj, QStringLiteral("path"));
    return file;
}
