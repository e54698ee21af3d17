/*
 * Parses the searched characters into plain Record values, vid and kwsz both read as text, kept in
 * arrival order.
 */
#include "webapi/materials/CharacterSearchHistoryResult.h"

#include "webapi/base/WebApiRead.h"

CharacterSearchHistoryResult::CharacterSearchHistoryResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void CharacterSearchHistoryResult::deserializeContinue()
{
    // Records from an earlier parse are gone before the new ones arrive.
    m_lstItems.clear();
    WebApiRead::records(data(), "CharacterSearchHistoryResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.vid = WebApiRead::text(obj, QStringLiteral("vid"));
        record.kwsz = WebApiRead::text(obj, QStringLiteral("kwsz"));
        return record;
    });
}
