/*
 * Implements the three text setters of WebApiNewChujiCategoryItemInfoFZLX. Each returns early on
 * an equal value and otherwise stores it and emits the matching signal, so repeated identical
 * writes cause a single notification.
 */
#include "webapi/WebApiNewChujiCategoryItemInfoFZLX.h"

WebApiNewChujiCategoryItemInfoFZLX::WebApiNewChujiCategoryItemInfoFZLX(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItemInfoFZLX::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

void WebApiNewChujiCategoryItemInfoFZLX::setKwfzType(const QString& value)
{
    if (m_strKwfzType == value)
        return;
    m_strKwfzType = value;
    emit kwfz_typeChanged();
}

void WebApiNewChujiCategoryItemInfoFZLX::setVideo(const QString& value)
{
    if (m_strVideo == value)
        return;
    m_strVideo = value;
    emit videoChanged();
}
