#include "webapi/WebApiKWML2Item.h"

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
    if (m_lstWords == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstWords)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstWords = value;
    for (auto* item : qAsConst(m_lstWords)) {
        if (item)
            item->setParent(this);
    }
    emit wordsChanged();
}
