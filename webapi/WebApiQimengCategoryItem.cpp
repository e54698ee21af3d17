/*
 * Implements the three text setters of WebApiQimengCategoryItem. Each stores the value and emits
 * its change signal only when the value differs, so setting an unchanged title stays silent.
 */
#include "webapi/WebApiQimengCategoryItem.h"

WebApiQimengCategoryItem::WebApiQimengCategoryItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiQimengCategoryItem::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiQimengCategoryItem::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

void WebApiQimengCategoryItem::setVideoUrl(const QString& value)
{
    if (m_strVideoUrl == value)
        return;
    m_strVideoUrl = value;
    emit video_urlChanged();
}
