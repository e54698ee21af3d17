/*
 * Defines the four string setters of a beginner-course category item. Each setter ignores a value
 * equal to the stored one, and otherwise stores it and emits the matching signal.
 */
#include "webapi/WebApiNewChujiCategoryItem.h"

WebApiNewChujiCategoryItem::WebApiNewChujiCategoryItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItem::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiNewChujiCategoryItem::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

void WebApiNewChujiCategoryItem::setSort(const QString& value)
{
    if (m_strSort == value)
        return;
    m_strSort = value;
    emit sortChanged();
}

// code is a separate field from id, and changing one emits only its own signal.
void WebApiNewChujiCategoryItem::setCode(const QString& value)
{
    if (m_strCode == value)
        return;
    m_strCode = value;
    emit codeChanged();
}
