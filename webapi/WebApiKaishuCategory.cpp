/*
 * Setters for the regular-script catalogue. The id list emits only when it differs from the stored
 * list, and the item list emits only when WebApiChildList::replace reports a change.
 */
#include "webapi/WebApiKaishuCategory.h"

#include "webapi/WebApiChildList.h"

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
    if (WebApiChildList::replace(this, m_lstList, value))
        emit listChanged();
}
