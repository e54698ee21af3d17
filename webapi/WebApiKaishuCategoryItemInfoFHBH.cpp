/*
 * Defines the setters of one compound-stroke record. Each setter compares the new value with the
 * stored one, and only if it differs does it store the value and emit the matching change signal.
 * Repeated identical assignments therefore cause no QML updates.
 */
#include "webapi/WebApiKaishuCategoryItemInfoFHBH.h"

WebApiKaishuCategoryItemInfoFHBH::WebApiKaishuCategoryItemInfoFHBH(QObject* parent)
    : QObject(parent)
{ }

void WebApiKaishuCategoryItemInfoFHBH::setSubCate(const QString& value)
{
    if (m_strSubCate == value)
        return;
    m_strSubCate = value;
    emit sub_cateChanged();
}

void WebApiKaishuCategoryItemInfoFHBH::setSubCateName(const QString& value)
{
    if (m_strSubCateName == value)
        return;
    m_strSubCateName = value;
    emit sub_cate_nameChanged();
}

void WebApiKaishuCategoryItemInfoFHBH::setFenbiUrl(const QString& value)
{
    if (m_strFenbiUrl == value)
        return;
    m_strFenbiUrl = value;
    emit fenbi_urlChanged();
}

void WebApiKaishuCategoryItemInfoFHBH::setYingbiUrl(const QString& value)
{
    if (m_strYingbiUrl == value)
        return;
    m_strYingbiUrl = value;
    emit yingbi_urlChanged();
}

void WebApiKaishuCategoryItemInfoFHBH::setIconUrl(const QString& value)
{
    if (m_strIconUrl == value)
        return;
    m_strIconUrl = value;
    emit icon_urlChanged();
}

// The flag is an int, not a bool: any value is stored as given, and a change from 1 to 2 still
// emits is_fenbiChanged.
void WebApiKaishuCategoryItemInfoFHBH::setIsFenbi(int value)
{
    if (m_nIsFenbi == value)
        return;
    m_nIsFenbi = value;
    emit is_fenbiChanged();
}

void WebApiKaishuCategoryItemInfoFHBH::setIsYingbi(int value)
{
    if (m_nIsYingbi == value)
        return;
    m_nIsYingbi = value;
    emit is_yingbiChanged();
}
