/*
 * Implements the three text setters of WebApiXingkaiCategory. Each stores the value and emits its
 * change signal only when the value differs from the stored one, so repeated writes stay silent.
 */
#include "webapi/WebApiXingkaiCategory.h"

// The parent passed in owns the object through QObject.
WebApiXingkaiCategory::WebApiXingkaiCategory(QObject* parent)
    : QObject(parent)
{ }

void WebApiXingkaiCategory::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiXingkaiCategory::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

void WebApiXingkaiCategory::setSort(const QString& value)
{
    if (m_strSort == value)
        return;
    m_strSort = value;
    emit sortChanged();
}
