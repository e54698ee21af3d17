/*
 * Parses a JSON reply into records holding the text fields vid and kwsz, one per element of the
 * data array, in array order.
 */
#include "webapi/CharacterSearchHistoryResult.h"

#include "webapi/WebApiRead.h"

CharacterSearchHistoryResult::CharacterSearchHistoryResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void CharacterSearchHistoryResult::deserializeContinue()
{
    // Cleared first, so a reply whose data is not an array leaves an empty list rather than an
    // earlier parse.
    m_lstItems.clear();
    QJsonArray array;
    if (!WebApiRead::arrayData(data(), "CharacterSearchHistoryResult", &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject obj = element.toObject();
        Record record;
        record.vid = WebApiRead::text(obj, QStringLiteral("vid"));
        record.kwsz = WebApiRead::text(obj, QStringLiteral("kwsz"));
        m_lstItems.append(record);
    }
}
