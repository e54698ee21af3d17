/*
 * Setters for one lesson of a character-family class. Each one assigns the value and emits its
 * signal only when the value differs from the stored one, so calling setUrl twice with the same
 * text emits urlChanged once.
 */
#include "webapi/WebApiHanzijiazuClassItem.h"

WebApiHanzijiazuClassItem::WebApiHanzijiazuClassItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiHanzijiazuClassItem::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiHanzijiazuClassItem::setClassType(const QString& value)
{
    if (m_strClassType == value)
        return;
    m_strClassType = value;
    emit class_typeChanged();
}

void WebApiHanzijiazuClassItem::setDirectoryType(const QString& value)
{
    if (m_strDirectoryType == value)
        return;
    m_strDirectoryType = value;
    emit directory_typeChanged();
}

void WebApiHanzijiazuClassItem::setDirectoryName(const QString& value)
{
    if (m_strDirectoryName == value)
        return;
    m_strDirectoryName = value;
    emit directory_nameChanged();
}

void WebApiHanzijiazuClassItem::setUrl(const QString& value)
{
    if (m_strUrl == value)
        return;
    m_strUrl = value;
    emit urlChanged();
}

void WebApiHanzijiazuClassItem::setCoverUrl(const QString& value)
{
    if (m_strCoverUrl == value)
        return;
    m_strCoverUrl = value;
    emit cover_urlChanged();
}

void WebApiHanzijiazuClassItem::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

// The doubled name comes from the set prefix followed by the set_name property name.
void WebApiHanzijiazuClassItem::setSetName(const QString& value)
{
    if (m_strSetName == value)
        return;
    m_strSetName = value;
    emit set_nameChanged();
}

// QStringList equality compares element by element in order. The same words in a different order
// therefore count as a change and emit wordsChanged.
void WebApiHanzijiazuClassItem::setWords(const QStringList& value)
{
    if (m_lstWords == value)
        return;
    m_lstWords = value;
    emit wordsChanged();
}
