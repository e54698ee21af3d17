/*
 * Setters for the running-script category item; each stores the new value and emits its change
 * signal only when it differs from the stored one.
 */
#include "webapi/WebApiXingkaiCategoryItem.h"

WebApiXingkaiCategoryItem::WebApiXingkaiCategoryItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiXingkaiCategoryItem::setShufa(const QString& value)
{
    if (m_strShufa == value)
        return;
    m_strShufa = value;
    emit shufaChanged();
}

void WebApiXingkaiCategoryItem::setShufaAside(const QList<QString>& value)
{
    if (m_lstShufaAside == value)
        return;
    m_lstShufaAside = value;
    emit shufa_asideChanged();
}
