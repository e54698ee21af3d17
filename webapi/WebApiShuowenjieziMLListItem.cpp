/*
 * Implements the four text setters of WebApiShuowenjieziMLListItem. Each compares the value with
 * the stored one and emits its change signal only on a difference, so setId("1") twice notifies
 * once.
 */
#include "webapi/WebApiShuowenjieziMLListItem.h"

WebApiShuowenjieziMLListItem::WebApiShuowenjieziMLListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiShuowenjieziMLListItem::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiShuowenjieziMLListItem::setKwTitle(const QString& value)
{
    if (m_strKwTitle == value)
        return;
    m_strKwTitle = value;
    emit kw_titleChanged();
}

void WebApiShuowenjieziMLListItem::setKwUrl(const QString& value)
{
    if (m_strKwUrl == value)
        return;
    m_strKwUrl = value;
    emit kw_urlChanged();
}

void WebApiShuowenjieziMLListItem::setVideoPath(const QString& value)
{
    if (m_strVideoPath == value)
        return;
    m_strVideoPath = value;
    emit video_pathChanged();
}
