/*
 * Implements the setters of one catalogue entry: each stores the value and emits its change signal
 * only when the value differs, so rewriting equal data triggers no binding updates.
 */
#include "webapi/WebApiGuoxuejingdianMLListItem.h"

WebApiGuoxuejingdianMLListItem::WebApiGuoxuejingdianMLListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiGuoxuejingdianMLListItem::setId(int value)
{
    if (m_nId == value)
        return;
    m_nId = value;
    emit idChanged();
}

void WebApiGuoxuejingdianMLListItem::setType(const QString& value)
{
    if (m_strType == value)
        return;
    m_strType = value;
    emit typeChanged();
}

void WebApiGuoxuejingdianMLListItem::setName(const QString& value)
{
    if (m_strName == value)
        return;
    m_strName = value;
    emit nameChanged();
}

void WebApiGuoxuejingdianMLListItem::setSort(int value)
{
    if (m_nSort == value)
        return;
    m_nSort = value;
    emit sortChanged();
}

// Emits is_topChanged, the signal named after the QML property rather than after this setter.
void WebApiGuoxuejingdianMLListItem::setIsTop(bool value)
{
    if (m_bIsTop == value)
        return;
    m_bIsTop = value;
    emit is_topChanged();
}
