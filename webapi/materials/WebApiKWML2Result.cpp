/*
 * Builds the second catalogue's tree of heap-allocated lesson groups, each holding its lesson
 * entries, from the "list" inside the data object. The result owns the groups: the destructor and
 * each new parse delete them, and QML reads them through items.
 */
#include "webapi/materials/WebApiKWML2Result.h"

#include "webapi/base/WebApiRead.h"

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
    // The groups are raw pointers with no parent, so they are deleted before the list is cleared;
    // clearing alone would leak the previous parse.
    qDeleteAll(m_lstItems);
    m_lstItems.clear();
    QJsonObject obj;
    if (!WebApiRead::objectData(data(), kClass, &obj, WebApiRead::kEmpty))
        return;
    WebApiRead::records(obj.value(QStringLiteral("list")), kClass, &m_lstItems, [](const QJsonObject& group) {
        auto* item = new WebApiKWML2Item;
        item->setLessonName(WebApiRead::text(group, QStringLiteral("lesson_name")));
        // The group's type is read from the JSON key "class".
        item->setLessonType(WebApiRead::text(group, QStringLiteral("class")));
        QList<WebApiKWML2WordItem*> words;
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
        return item;
    });
}
