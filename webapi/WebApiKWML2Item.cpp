/*
 * Setters for a lesson group. The text setters emit only when the value changes.
 */
#include "webapi/WebApiKWML2Item.h"

#include "webapi/WebApiChildList.h"

WebApiKWML2Item::WebApiKWML2Item(QObject* parent)
    : QObject(parent)
{ }

void WebApiKWML2Item::setLessonName(const QString& value)
{
    if (m_strLessonName == value)
        return;
    m_strLessonName = value;
    emit lesson_nameChanged();
}

void WebApiKWML2Item::setLessonType(const QString& value)
{
    if (m_strLessonType == value)
        return;
    m_strLessonType = value;
    emit lesson_typeChanged();
}

void WebApiKWML2Item::setWords(const QList<WebApiKWML2WordItem*>& value)
{
    // wordsChanged fires only when WebApiChildList::replace reports a change. this is passed so
    // the words become the group's children.
    if (WebApiChildList::replace(this, m_lstWords, value))
        emit wordsChanged();
}
