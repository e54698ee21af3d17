#include "webapi/WebApiKaishuCategoryItemInfo.h"

WebApiKaishuCategoryItemInfo::WebApiKaishuCategoryItemInfo(QObject* parent)
    : QObject(parent)
{ }

void WebApiKaishuCategoryItemInfo::setJxsfz(const QString& value)
{
    if (m_strJxsfz == value)
        return;
    m_strJxsfz = value;
    emit jxsfzChanged();
}

void WebApiKaishuCategoryItemInfo::setOnCourse(const QString& value)
{
    if (m_strOnCourse == value)
        return;
    m_strOnCourse = value;
    emit on_courseChanged();
}

void WebApiKaishuCategoryItemInfo::setUnderCourse(const QString& value)
{
    if (m_strUnderCourse == value)
        return;
    m_strUnderCourse = value;
    emit under_courseChanged();
}

void WebApiKaishuCategoryItemInfo::setBhAside(const QList<QString>& value)
{
    if (m_lstBhAside == value)
        return;
    m_lstBhAside = value;
    emit bh_asideChanged();
}

void WebApiKaishuCategoryItemInfo::setFzjj(const QList<WebApiKaishuCategoryItemInfoFZ*>& value)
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

void WebApiKaishuCategoryItemInfo::setFhbh(const QList<WebApiKaishuCategoryItemInfoFHBH*>& value)
{
    if (m_lstFhbh == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstFhbh)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstFhbh = value;
    for (auto* item : qAsConst(m_lstFhbh)) {
        if (item)
            item->setParent(this);
    }
    emit fhbhChanged();
}
