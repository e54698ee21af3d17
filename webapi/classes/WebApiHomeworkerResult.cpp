/*
 * Reads the reply to an assign-homework request and keeps the "work_id" text of its data object,
 * or nothing if there is no data object.
 */
#include "webapi/classes/WebApiHomeworkerResult.h"

#include "webapi/base/WebApiRead.h"

WebApiHomeworkerResult::WebApiHomeworkerResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiHomeworkerResult::deserializeContinue()
{
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), "WebApiHomeworkerResult", &obj))
        return;
    m_strWorkId = WebApiRead::text(obj, QStringLiteral("work_id"));
}
