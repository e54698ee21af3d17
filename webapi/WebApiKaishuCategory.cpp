#include "webapi/WebApiKaishuCategory.h"

WebApiKaishuCategory::WebApiKaishuCategory(QObject* parent)
    : QObject(parent)
{ }

void WebApiKaishuCategory::setDisableId(const QList<QString>& value)
{
    if (m_lstDisableId == value)
        return;
    m_lstDisableId = value;
    emit disable_idChanged();
}

void WebApiKaishuCategory::setList(const QList<WebApiKaishuCategoryItem*>& value)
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
