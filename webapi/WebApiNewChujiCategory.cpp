#include "webapi/WebApiNewChujiCategory.h"

WebApiNewChujiCategory::WebApiNewChujiCategory(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategory::setList(const QList<WebApiNewChujiCategoryItem*>& value)
{
    if (m_lstList == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstList)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstList = value;
    for (auto* item : qAsConst(m_lstList)) {
        if (item)
            item->setParent(this);
    }
    emit listChanged();
}
