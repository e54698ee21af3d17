/*
 * Setters for one regular-script category. Each stores the value and emits its signal only on a
 * change.
 */
#include "webapi/WebApiKaishuCategoryItem.h"

WebApiKaishuCategoryItem::WebApiKaishuCategoryItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiKaishuCategoryItem::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiKaishuCategoryItem::setType(const QString& value)
{
    if (m_strType == value)
        return;
    m_strType = value;
    emit typeChanged();
}

void WebApiKaishuCategoryItem::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

// sort is stored as text, so "2" and "02" count as different values, and setting one after the
// other emits sortChanged.
void WebApiKaishuCategoryItem::setSort(const QString& value)
{
    if (m_strSort == value)
        return;
    m_strSort = value;
    emit sortChanged();
}

void WebApiKaishuCategoryItem::setIndex(int value)
{
    if (m_nIndex == value)
        return;
    m_nIndex = value;
    emit indexChanged();
}
