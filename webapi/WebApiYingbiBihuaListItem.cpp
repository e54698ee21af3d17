/*
 * Setters for the seven text fields of one hard-pen stroke lesson. Each compares the incoming
 * string with the stored one and returns early when they match, so a binding that writes back the
 * same value produces no change signal and no update loop.
 */
#include "webapi/WebApiYingbiBihuaListItem.h"

WebApiYingbiBihuaListItem::WebApiYingbiBihuaListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiYingbiBihuaListItem::setCatalogname(const QString& value)
{
    if (m_strCatalogname == value)
        return;
    m_strCatalogname = value;
    emit catalognameChanged();
}

void WebApiYingbiBihuaListItem::setMedianame(const QString& value)
{
    if (m_strMedianame == value)
        return;
    m_strMedianame = value;
    emit medianameChanged();
}

// The path is stored as given; nothing here splits or checks it.
void WebApiYingbiBihuaListItem::setPaths(const QString& value)
{
    if (m_strPaths == value)
        return;
    m_strPaths = value;
    emit pathsChanged();
}

void WebApiYingbiBihuaListItem::setFilename(const QString& value)
{
    if (m_strFilename == value)
        return;
    m_strFilename = value;
    emit filenameChanged();
}

void WebApiYingbiBihuaListItem::setXttz(const QString& value)
{
    if (m_strXttz == value)
        return;
    m_strXttz = value;
    emit xttzChanged();
}

void WebApiYingbiBihuaListItem::setBhjj(const QString& value)
{
    if (m_strBhjj == value)
        return;
    m_strBhjj = value;
    emit bhjjChanged();
}

void WebApiYingbiBihuaListItem::setBhjjfilename(const QString& value)
{
    if (m_strBhjjfilename == value)
        return;
    m_strBhjjfilename = value;
    emit bhjjfilenameChanged();
}
