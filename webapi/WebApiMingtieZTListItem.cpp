/*
 * Defines the setters of one famous-copybook entry. Each setter stores the value and emits its own
 * change signal only when the value differs, so assigning equal data again raises no signal.
 */
#include "webapi/WebApiMingtieZTListItem.h"

WebApiMingtieZTListItem::WebApiMingtieZTListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiMingtieZTListItem::setTitle(const QString& value)
{
    if (m_strTitle == value)
        return;
    m_strTitle = value;
    emit titleChanged();
}

void WebApiMingtieZTListItem::setAuthor(const QString& value)
{
    if (m_strAuthor == value)
        return;
    m_strAuthor = value;
    emit authorChanged();
}

void WebApiMingtieZTListItem::setWork(const QString& value)
{
    if (m_strWork == value)
        return;
    m_strWork = value;
    emit workChanged();
}

void WebApiMingtieZTListItem::setZuopin(const QString& value)
{
    if (m_strZuopin == value)
        return;
    m_strZuopin = value;
    emit zuopinChanged();
}

void WebApiMingtieZTListItem::setPath(const QString& value)
{
    if (m_strPath == value)
        return;
    m_strPath = value;
    emit pathChanged();
}

// total is compared as an int, so setting 0 on a fresh item emits nothing because the member
// already starts at 0.
void WebApiMingtieZTListItem::setTotal(int value)
{
    if (m_nTotal == value)
        return;
    m_nTotal = value;
    emit totalChanged();
}
