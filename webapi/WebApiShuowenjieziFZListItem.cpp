/*
 * Implements the five text setters of WebApiShuowenjieziFZListItem. Each returns early when the
 * value is unchanged and otherwise stores it and emits its change signal. Because of this,
 * WebApiShuowenjieziFZResult filling a fresh item with empty texts emits nothing for those fields.
 */
#include "webapi/WebApiShuowenjieziFZListItem.h"

WebApiShuowenjieziFZListItem::WebApiShuowenjieziFZListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiShuowenjieziFZListItem::setKwTitle(const QString& value)
{
    if (m_strKwTitle == value)
        return;
    m_strKwTitle = value;
    emit kw_titleChanged();
}

void WebApiShuowenjieziFZListItem::setKwUrl(const QString& value)
{
    if (m_strKwUrl == value)
        return;
    m_strKwUrl = value;
    emit kw_urlChanged();
}

void WebApiShuowenjieziFZListItem::setVideoPath(const QString& value)
{
    if (m_strVideoPath == value)
        return;
    m_strVideoPath = value;
    emit video_pathChanged();
}

void WebApiShuowenjieziFZListItem::setKwSz(const QString& value)
{
    if (m_strKwSz == value)
        return;
    m_strKwSz = value;
    emit kw_szChanged();
}

// ID keeps its upper-case spelling in the setter and in IDChanged, matching the property.
void WebApiShuowenjieziFZListItem::setID(const QString& value)
{
    if (m_strID == value)
        return;
    m_strID = value;
    emit IDChanged();
}
