/*
 * Defines the setters of a beginner-course content record. The three text setters check for
 * equality before they store and signal. The five list setters pass this object and the stored
 * list to WebApiChildList::replace, and emit only when it returns true.
 */
#include "webapi/WebApiNewChujiCategoryItemInfo.h"

#include "webapi/WebApiChildList.h"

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

// When replace returns false, nothing is emitted, so listeners of bhjjChanged and the other list
// signals hear only about changes replace reports.
void WebApiNewChujiCategoryItemInfo::setBhjj(const QList<WebApiNewChujiCategoryItemInfoBHJJ*>& value)
{
    if (WebApiChildList::replace(this, m_lstBhjj, value))
        emit bhjjChanged();
}

void WebApiNewChujiCategoryItemInfo::setBhlx(const QList<WebApiNewChujiCategoryItemInfoBHLX*>& value)
{
    if (WebApiChildList::replace(this, m_lstBhlx, value))
        emit bhlxChanged();
}

void WebApiNewChujiCategoryItemInfo::setFzjj(const QList<WebApiNewChujiCategoryItemInfoFZJJ*>& value)
{
    if (WebApiChildList::replace(this, m_lstFzjj, value))
        emit fzjjChanged();
}

void WebApiNewChujiCategoryItemInfo::setFzlx(const QList<WebApiNewChujiCategoryItemInfoFZLX*>& value)
{
    if (WebApiChildList::replace(this, m_lstFzlx, value))
        emit fzlxChanged();
}

// tzlx is the last of the five lists, and all five use the same replace call, so any change to
// replace's rules affects every one of them.
void WebApiNewChujiCategoryItemInfo::setTzlx(const QList<WebApiNewChujiCategoryItemInfoTZLX*>& value)
{
    if (WebApiChildList::replace(this, m_lstTzlx, value))
        emit tzlxChanged();
}
