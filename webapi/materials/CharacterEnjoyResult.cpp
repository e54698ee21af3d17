/*
 * Reads a character's file, the character itself and five slash-separated author lists, one per
 * script style.
 */
#include "webapi/materials/CharacterEnjoyResult.h"

#include "webapi/base/WebApiRead.h"

CharacterEnjoyResult::CharacterEnjoyResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
    , m_lstStyleNames({ QStringLiteral("楷书"), QStringLiteral("行书"), QStringLiteral("草书"), QStringLiteral("隶书"),
          QStringLiteral("篆书") })
{
    deserialize(reply);
}

void CharacterEnjoyResult::deserializeContinue()
{
    // Only the author map is reset; file and word keep their old values if data is no object.
    m_mapAuthors.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), "CharacterEnjoyResult", &obj))
        return;
    m_strFile = WebApiRead::text(obj, QStringLiteral("file"));
    m_strWord = WebApiRead::text(obj, QStringLiteral("word"));
    for (int style = 1; style <= 5; ++style) {
        const QString names = WebApiRead::text(obj, QStringLiteral("author%1").arg(style));
        // Every style key 1 to 5 is inserted: "A/B//" gives [A, B], and an empty text gives an
        // empty list.
        m_mapAuthors.insert(style, names.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    }
}
