/*
 * Reads the detail of one homework. The optional info object supplies the star rating, the remark
 * and two times. The list array supplies the attached files, each as an id, fid and path. Parsing
 * starts from deserialize in the constructor and runs in the deserializeContinue override.
 */
#include "webapi/WebApiHomeworkerDetailResult.h"

#include "LNTools/LNLogCategories.h"
#include "webapi/WebApiRead.h"

WebApiHomeworkerDetailResult::WebApiHomeworkerDetailResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiHomeworkerDetailResult::deserializeContinue()
{
    static const char* const kClass = "WebApiHomeworkerDetailResult";
    // Only the file list is cleared here, so the info fields keep their earlier values when a
    // later parse finds no info.
    m_lstFiles.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), kClass, &obj))
        return;
    const QJsonObject info = obj.value(QStringLiteral("info")).toObject();
    if (info.isEmpty()) {
        qCDebug(lcWebApi).noquote() << QStringLiteral(
            "WebApiHomeworkerDetailResult::deserializeContinue objinfo is empty.");
    } else {
        m_nStarRating = WebApiRead::integer(info, QStringLiteral("star_rating"));
        // The remark is the teacher's text, not a number.
        m_strWorkRemark = WebApiRead::vtext(info, QStringLiteral("work_remark"));
        m_nBackTime = WebApiRead::integer(info, QStringLiteral("back_time"));
        m_nPostTime = WebApiRead::integer(info, QStringLiteral("post_time"));
    }
    // A missing list key is logged as its own fault, separate from a list that is present but
    // empty or malformed.
    if (!obj.contains(QStringLiteral("list"))) {
        WebApiRead::logFault(kClass, WebApiRead::kNoList);
        return;
    }
    QJsonArray array;
    if (!WebApiRead::arrayData(obj.value(QStringLiteral("list")), kClass, &array, WebApiRead::kListEmpty))
        return;
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject fileObj = element.toObject();
        File file;
        file.id = WebApiRead::text(fileObj, QStringLiteral("id"));
        file.fid = WebApiRead::text(fileObj, QStringLiteral("fid"));
        file.path = WebApiRead::text(fileObj, QStringLiteral("path"));
        m_lstFiles.append(file);
    }
}
