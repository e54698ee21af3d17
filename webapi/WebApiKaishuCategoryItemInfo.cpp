/*
 * Defines the setters of a category content record. The string and string-list setters store the
 * value and emit their signal only when it differs from the stored one. The two object-list
 * setters hand this object and the stored list to WebApiChildList::replace, and emit only when
 * replace returns true.
 */
#include "webapi/WebApiKaishuCategoryItemInfo.h"

#include "webapi/WebApiChildList.h"

WebApiKaishuCategoryItemInfo::WebApiKaishuCategoryItemInfo(QObject* parent)
    : QObject(parent)
{ }

void WebApiKaishuCategoryItemInfo::setJxsfz(const QString& value)
{
    // Comparing first means that assigning the same text again does not emit jxsfzChanged and does
    // not re-run bindings.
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

// QList equality compares element by element, so an equal list held in another container counts as
// unchanged.
void WebApiKaishuCategoryItemInfo::setBhAside(const QList<QString>& value)
{
    if (m_lstBhAside == value)
        return;
    m_lstBhAside = value;
    emit bh_asideChanged();
}

void WebApiKaishuCategoryItemInfo::setFzjj(const QList<WebApiKaishuCategoryItemInfoFZ*>& value)
{
    // No assignment happens in this setter: m_lstFzjj goes to replace together with this, and the
    // return value alone decides whether fzjjChanged fires.
    if (WebApiChildList::replace(this, m_lstFzjj, value))
        emit fzjjChanged();
}

void WebApiKaishuCategoryItemInfo::setFhbh(const QList<WebApiKaishuCategoryItemInfoFHBH*>& value)
{
    if (WebApiChildList::replace(this, m_lstFhbh, value))
        emit fhbhChanged();
}
