/*
 * setList hands this object and the stored list to WebApiChildList::replace, and emits listChanged
 * only when replace returns true.
 */
#include "webapi/WebApiNewChujiCategory.h"

#include "webapi/WebApiChildList.h"

WebApiNewChujiCategory::WebApiNewChujiCategory(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategory::setList(const QList<WebApiNewChujiCategoryItem*>& value)
{
    if (WebApiChildList::replace(this, m_lstList, value))
        emit listChanged();
}
