/*
 * Implements the six setters of WebApiNewChujiCategoryItemInfoFZJJ: four take text and two take
 * int flags. Each setter returns early when the value equals the stored one. Otherwise it stores
 * the value and emits that property's change signal, so listeners are notified only on a real
 * change.
 */
#include "webapi/WebApiNewChujiCategoryItemInfoFZJJ.h"

WebApiNewChujiCategoryItemInfoFZJJ::WebApiNewChujiCategoryItemInfoFZJJ(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItemInfoFZJJ::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

void WebApiNewChujiCategoryItemInfoFZJJ::setKwfzType(const QString& value)
{
    if (m_strKwfzType == value)
        return;
    m_strKwfzType = value;
    emit kwfz_typeChanged();
}

void WebApiNewChujiCategoryItemInfoFZJJ::setVideo(const QString& value)
{
    if (m_strVideo == value)
        return;
    m_strVideo = value;
    emit videoChanged();
}

void WebApiNewChujiCategoryItemInfoFZJJ::setSwjz(const QString& value)
{
    if (m_strSwjz == value)
        return;
    m_strSwjz = value;
    emit swjzChanged();
}

// The int flags use the same guard: going from 0 to 1 emits is_yingbiChanged, but writing 1 again
// does not.
void WebApiNewChujiCategoryItemInfoFZJJ::setIsYingbi(int value)
{
    if (m_nIsYingbi == value)
        return;
    m_nIsYingbi = value;
    emit is_yingbiChanged();
}

void WebApiNewChujiCategoryItemInfoFZJJ::setIsSwjz(int value)
{
    if (m_nIsSwjz == value)
        return;
    m_nIsSwjz = value;
    emit is_swjzChanged();
}
