/*
 * Implements the six setters of WebApiNewChujiCategoryItemInfoTZLX: three plain texts, swjz, and
 * two int flags. Each setter compares the new value with the stored one and emits its change
 * signal only when they differ. For example, setSwjz("a") after setSwjz("a") leaves swjzChanged
 * silent.
 */
#include "webapi/WebApiNewChujiCategoryItemInfoTZLX.h"

WebApiNewChujiCategoryItemInfoTZLX::WebApiNewChujiCategoryItemInfoTZLX(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItemInfoTZLX::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

void WebApiNewChujiCategoryItemInfoTZLX::setKwfzType(const QString& value)
{
    if (m_strKwfzType == value)
        return;
    m_strKwfzType = value;
    emit kwfz_typeChanged();
}

void WebApiNewChujiCategoryItemInfoTZLX::setVideo(const QString& value)
{
    if (m_strVideo == value)
        return;
    m_strVideo = value;
    emit videoChanged();
}

void WebApiNewChujiCategoryItemInfoTZLX::setSwjz(const QString& value)
{
    if (m_strSwjz == value)
        return;
    m_strSwjz = value;
    emit swjzChanged();
}

// The flag setters use the same equality guard on int, so only a changed number notifies.
void WebApiNewChujiCategoryItemInfoTZLX::setIsYingbi(int value)
{
    if (m_nIsYingbi == value)
        return;
    m_nIsYingbi = value;
    emit is_yingbiChanged();
}

void WebApiNewChujiCategoryItemInfoTZLX::setIsSwjz(int value)
{
    if (m_nIsSwjz == value)
        return;
    m_nIsSwjz = value;
    emit is_swjzChanged();
}
