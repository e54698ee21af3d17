/*
 * Setters for the five string fields of one hard-pen radical lesson. Each stores the new text and
 * emits its own signal only when the text differs from the stored one, so repeated writes of the
 * same value stay silent.
 */
#include "webapi/WebApiYingbiBushouListItem.h"

WebApiYingbiBushouListItem::WebApiYingbiBushouListItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiYingbiBushouListItem::setCatalogname(const QString& value)
{
    if (m_strCatalogname == value)
        return;
    m_strCatalogname = value;
    emit catalognameChanged();
}

void WebApiYingbiBushouListItem::setMedianame(const QString& value)
{
    if (m_strMedianame == value)
        return;
    m_strMedianame = value;
    emit medianameChanged();
}

void WebApiYingbiBushouListItem::setPaths(const QString& value)
{
    if (m_strPaths == value)
        return;
    m_strPaths = value;
    emit pathsChanged();
}

void WebApiYingbiBushouListItem::setFenbiUrl(const QString& value)
{
    if (m_strFenbiUrl == value)
        return;
    m_strFenbiUrl = value;
    emit fenbi_urlChanged();
}

// bs_img is stored as the given text; no image is loaded here.
void WebApiYingbiBushouListItem::setBsImg(const QString& value)
{
    if (m_strBsImg == value)
        return;
    m_strBsImg = value;
    emit bs_imgChanged();
}
