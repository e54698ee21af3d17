/*
 * Parses the second textbook catalogue into lesson groups. The data must be a non-empty object
 * whose list array holds the groups, and each group's words array becomes WebApiKWML2WordItem
 * objects passed to its WebApiKWML2Item. m_lstItems owns the groups, which are deleted in the
 * destructor or at the start of each parse.
 */
#include "webapi/WebApiKWML2Result.h"

#include "webapi/WebApiRead.h"

WebApiKWML2Result::WebApiKWML2Result(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

WebApiKWML2Result::~WebApiKWML2Result()
{
    qDeleteAll(m_lstItems);
}

void WebApiKWML2Result::deserializeContinue()
{
    static const char* const kClass = "WebApiKWML2Result";
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    if (!data().isObject()) {
        WebApiRead::logFault(kClass, WebApiRead::kFormatError);
        return;
    }
    const QJsonObject obj = data().toObject();
    // An empty object is logged separately from a wrong type, so the log can tell a blank answer
    // from a malformed one.
    if (obj.isEmpty()) {
        WebApiRead::logFault(kClass, WebApiRead::kEmpty);
        return;
    }
    QJsonArray array;
    if (!WebApiRead::arrayData(obj.value(QStringLiteral("list")), kClass, &array))
        return;
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array)) {
        const QJsonObject group = element.toObject();
        auto* item = new WebApiKWML2Item;
        item->setLessonName(WebApiRead::text(group, QStringLiteral("lesson_name")));
        // The group's type is read from the key class, and no lesson_type key is read.
        item->setLessonType(WebApiRead::text(group, QStringLiteral("class")));
        QList<WebApiKWML2WordItem*> words;
        // A missing or non-array words value gives an empty array, so the group gets an empty word
        // list instead of failing.
        const QJsonArray wordArray = group.value(QStringLiteral("words")).toArray();
        words.reserve(wordArray.size());
        for (const QJsonValue& w : wordArray) {
            const QJsonObject wordObj = w.toObject();
            auto* word = new WebApiKWML2WordItem;
            word->setNumber(WebApiRead::text(wordObj, QStringLiteral("number")));
            word->setKwbt(WebApiRead::text(wordObj, QStringLiteral("kwbt")));
            word->setLessonGroup(WebApiRead::text(wordObj, QStringLiteral("lesson_group")));
            word->setLessonName(WebApiRead::text(wordObj, QStringLiteral("lesson_name")));
            words.append(word);
        }
        item->setWords(words);
        m_lstItems.append(item);
    }
}
