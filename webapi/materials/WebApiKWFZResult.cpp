/*
 * Turns the reply's data into a list of character-group records. The constructor hands the reply
 * to the base class's deserialize, and deserializeContinue, the override of the base class hook,
 * fills m_lstItems from data(); items() reads the list back.
 */
#include "webapi/materials/WebApiKWFZResult.h"

#include "webapi/base/WebApiRead.h"

WebApiKWFZResult::WebApiKWFZResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiKWFZResult::deserializeContinue()
{
    // Cleared first so a repeated parse starts from an empty list instead of appending to the old
    // records.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiKWFZResult", &m_lstItems, [](const QJsonObject& obj) {
        Record r;
        r.kwfz = WebApiRead::textEither(obj, QStringLiteral("word"), QStringLiteral("kwfz"));
        r.number = WebApiRead::text(obj, QStringLiteral("number"));
        r.kwbt = WebApiRead::text(obj, QStringLiteral("kwbt"));
        r.jxsfz = WebApiRead::text(obj, QStringLiteral("jxsfz"));
        r.fzjx = WebApiRead::text(obj, QStringLiteral("fzjx"));
        r.is_swjz = WebApiRead::integer(obj, QStringLiteral("is_swjz"));
        r.is_bishun = WebApiRead::integer(obj, QStringLiteral("is_bishun"));
        r.is_fenbi = WebApiRead::integer(obj, QStringLiteral("is_fenbi"));
        r.is_yingbi = WebApiRead::integer(obj, QStringLiteral("is_yingbi"));
        r.ID = WebApiRead::text(obj, QStringLiteral("ID"));
        return r;
    });
}
