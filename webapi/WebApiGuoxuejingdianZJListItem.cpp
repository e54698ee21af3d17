/*
 * Implements the setters of one list entry: id, title, class type, video url, sort, top flag, and
 * like and view counts. Each setter compares with the stored value and, only when it differs,
 * assigns it and emits the matching change signal. The signals use snake-case property names such
 * as class_typeChanged and video_urlChanged, while the setters are camel case.
 */
#include "webapi/WebApiGuoxuejingdianZJListItem.h"

WebApiGuoxuejingdianZJListItem::WebApiGuoxuejingdianZJListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiGuoxuejingdianZJListItem::setId(int value)
{
    if (m_nId == value)
        return;
    m_nId = value;
    emit idChanged();
}

void WebApiGuoxuejingdianZJListItem::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

// Emits class_typeChanged, the property's snake-case name, though the setter is setClassType.
void WebApiGuoxuejingdianZJListItem::setClassType(int value)
{
    if (m_nClassType == value)
        return;
    m_nClassType = value;
    emit class_typeChanged();
}

void WebApiGuoxuejingdianZJListItem::setVideoUrl(const QString& value)
{
    if (m_strVideoUrl == value)
        return;
    m_strVideoUrl = value;
    emit video_urlChanged();
}

void WebApiGuoxuejingdianZJListItem::setSort(int value)
{
    if (m_nSort == value)
        return;
    m_nSort = value;
    emit sortChanged();
}

// Same rule as the other setters: an equal flag emits nothing.
void WebApiGuoxuejingdianZJListItem::setIsTop(bool value)
{
    if (m_bIsTop == value)
        return;
    m_bIsTop = value;
    emit is_topChanged();
}

// The count is stored as given, with no range check, so a negative value is kept.
void WebApiGuoxuejingdianZJListItem::setLikeNum(int value)
{
    if (m_nLikeNum == value)
        return;
    m_nLikeNum = value;
    emit like_numChanged();
}

// Emits view_numChanged only on a new value; repeated equal counts from refreshes trigger nothing.
void WebApiGuoxuejingdianZJListItem::setViewNum(int value)
{
    if (m_nViewNum == value)
        return;
    m_nViewNum = value;
    emit view_numChanged();
}
