/*
 * Holds one host's name, URL and checked flag. Each setter returns early on an unchanged value;
 * otherwise it stores the value and emits hostChanged, the one signal shared by all three
 * properties.
 */
#include "app/NetworkHostItem.h"

NetworkHostItem::NetworkHostItem(QObject* parent)
    : QObject(parent)
{ }

NetworkHostItem::NetworkHostItem(const QString& name, const QString& url, bool checked, QObject* parent)
    : QObject(parent)
    , m_strName(name)
    , m_strUrl(url)
    , m_bChecked(checked)
{ }

void NetworkHostItem::setName(const QString& name)
{
    if (m_strName == name)
        return;
    m_strName = name;
    emit hostChanged();
}

void NetworkHostItem::setUrl(const QString& url)
{
    if (m_strUrl == url)
        return;
    m_strUrl = url;
    emit hostChanged();
}

void NetworkHostItem::setChecked(bool checked)
{
    if (m_bChecked == checked)
        return;
    m_bChecked = checked;
    emit hostChanged();
}
