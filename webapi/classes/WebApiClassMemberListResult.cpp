/*
 * Reads one page of class members. It takes the total from the "data" object, then builds one
 * Record from each element of that object's "list" array.
 */
#include "webapi/classes/WebApiClassMemberListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiClassMemberListResult::WebApiClassMemberListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiClassMemberListResult::deserializeContinue()
{
    static const char* const kClass = "WebApiClassMemberListResult";
    m_lstItems.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), kClass, &obj))
        return;
    // The total comes first, so a page without members still reports it.
    m_nTotal = WebApiRead::integer(obj, QStringLiteral("total"));
    // Unlike listRecords, a missing "list", a non-array "list" and an empty array are not told
    // apart: all three log the format-error line.
    const QJsonValue list = obj.value(QStringLiteral("list"));
    if (!list.isArray() || list.toArray().isEmpty()) {
        WebApiRead::logFault(kClass, WebApiRead::kFormatError);
        return;
    }
    const QJsonArray array = list.toArray();
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : array) {
        // A non-object element becomes a record of empty strings instead of being skipped.
        const QJsonObject member = element.toObject();
        Record record;
        record.nickname = WebApiRead::text(member, QStringLiteral("nickname"));
        record.uid = WebApiRead::text(member, QStringLiteral("uid"));
        record.avatar = WebApiRead::text(member, QStringLiteral("avatar"));
        m_lstItems.append(record);
    }
}
