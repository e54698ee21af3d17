/*
 * Implements the five text setters of WebApiNewChujiCategoryItemInfoBHLX with the same guard as
 * the BHJJ item. A setter stores the value and emits the field's change signal only when the value
 * differs from the stored one. For example, setVideo("v") followed by setVideo("v") emits
 * videoChanged on the first call only.
 */
#include "webapi/WebApiNewChujiCategoryItemInfoBHLX.h"

WebApiNewChujiCategoryItemInfoBHLX::WebApiNewChujiCategoryItemInfoBHLX(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItemInfoBHLX::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

void WebApiNewChujiCategoryItemInfoBHLX::setKwfzType(const QString& value)
{
    if (m_strKwfzType == value)
        return;
    m_strKwfzType = value;
    emit kwfz_typeChanged();
}

void WebApiNewChujiCategoryItemInfoBHLX::setBhName(const QString& value)
{
    if (m_strBhName == value)
        return;
    m_strBhName = value;
    emit bh_nameChanged();
}

void WebApiNewChujiCategoryItemInfoBHLX::setBhIcon(const QString& value)
{
    if (m_strBhIcon == value)
        return;
    m_strBhIcon = value;
    emit bh_iconChanged();
}

void WebApiNewChujiCategoryItemInfoBHLX::setVideo(const QString& value)
{
    if (m_strVideo == value)
        return;
    m_strVideo = value;
    emit videoChanged();
}
