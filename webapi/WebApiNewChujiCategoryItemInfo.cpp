#include "webapi/WebApiNewChujiCategoryItemInfo.h"

WebApiNewChujiCategoryItemInfo::WebApiNewChujiCategoryItemInfo(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItemInfo::setJxsfz(const QString& value)
{
    if (m_strJxsfz == value)
        return;
    m_strJxsfz = value;
    emit jxsfzChanged();
}

void WebApiNewChujiCategoryItemInfo::setZqzb(const QString& value)
{
    if (m_strZqzb == value)
        return;
    m_strZqzb = value;
    emit zqzbChanged();
}

void WebApiNewChujiCategoryItemInfo::setZqzz(const QString& value)
{
    if (m_strZqzz == value)
        return;
    m_strZqzz = value;
    emit zqzzChanged();
}

void WebApiNewChujiCategoryItemInfo::setBhjj(const QList<WebApiNewChujiCategoryItemInfoBHJJ*>& value)
{
    if (m_lstBhjj == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstBhjj)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstBhjj = value;
    for (auto* item : qAsConst(m_lstBhjj)) {
        if (item)
            item->setParent(this);
    }
    emit bhjjChanged();
}

void WebApiNewChujiCategoryItemInfo::setBhlx(const QList<WebApiNewChujiCategoryItemInfoBHLX*>& value)
{
    if (m_lstBhlx == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstBhlx)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstBhlx = value;
    for (auto* item : qAsConst(m_lstBhlx)) {
        if (item)
            item->setParent(this);
    }
    emit bhlxChanged();
}

void WebApiNewChujiCategoryItemInfo::setFzjj(const QList<WebApiNewChujiCategoryItemInfoFZJJ*>& value)
{
    if (m_lstFzjj == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstFzjj)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstFzjj = value;
    for (auto* item : qAsConst(m_lstFzjj)) {
        if (item)
            item->setParent(this);
    }
    emit fzjjChanged();
}

void WebApiNewChujiCategoryItemInfo::setFzlx(const QList<WebApiNewChujiCategoryItemInfoFZLX*>& value)
{
    if (m_lstFzlx == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstFzlx)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstFzlx = value;
    for (auto* item : qAsConst(m_lstFzlx)) {
        if (item)
            item->setParent(this);
    }
    emit fzlxChanged();
}

void WebApiNewChujiCategoryItemInfo::setTzlx(const QList<WebApiNewChujiCategoryItemInfoTZLX*>& value)
{
    if (m_lstTzlx == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstTzlx)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstTzlx = value;
    for (auto* item : qAsConst(m_lstTzlx)) {
        if (item)
            item->setParent(this);
    }
    emit tzlxChanged();
}
