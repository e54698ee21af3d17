/*
 * Setters for one lesson entry in a group. Each stores the text and emits its signal only when the
 * value differs, so refilling an item from the same JSON emits nothing.
 */
#include "webapi/WebApiKWML2WordItem.h"

WebApiKWML2WordItem::WebApiKWML2WordItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiKWML2WordItem::setNumber(const QString& value)
{
    if (m_strNumber == value)
        return;
    m_strNumber = value;
    emit numberChanged();
}

void WebApiKWML2WordItem::setKwbt(const QString& value)
{
    if (m_strKwbt == value)
        return;
    m_strKwbt = value;
    emit kwbtChanged();
}

void WebApiKWML2WordItem::setLessonGroup(const QString& value)
{
    if (m_strLessonGroup == value)
        return;
    m_strLessonGroup = value;
    emit lesson_groupChanged();
}

void WebApiKWML2WordItem::setLessonName(const QString& value)
{
    if (m_strLessonName == value)
        return;
    m_strLessonName = value;
    emit lesson_nameChanged();
}
