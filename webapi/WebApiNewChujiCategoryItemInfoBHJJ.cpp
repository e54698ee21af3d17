/*
 * Implements the setters of WebApiNewChujiCategoryItemInfoBHJJ, and all five follow one pattern.
 * Each compares the new text with the stored one and returns without a signal when they are equal.
 * Otherwise it stores the text and emits the property's change signal. For example, calling
 * setBhName("x") twice emits bh_nameChanged only once.
 */
#include "webapi/WebApiNewChujiCategoryItemInfoBHJJ.h"

// The given parent owns the object through QObject, and this class adds no setup of its own.
WebApiNewChujiCategoryItemInfoBHJJ::WebApiNewChujiCategoryItemInfoBHJJ(QObject* parent)
    : QObject(parent)
{ }

void WebApiNewChujiCategoryItemInfoBHJJ::setKwfz(const QString& value)
{
    if (m_strKwfz == value)
        return;
    m_strKwfz = value;
    emit kwfzChanged();
}

void WebApiNewChujiCategoryItemInfoBHJJ::setKwfzType(const QString& value)
{
    if (m_strKwfzType == value)
        return;
    m_strKwfzType = value;
    emit kwfz_typeChanged();
}

void WebApiNewChujiCategoryItemInfoBHJJ::setBhName(const QString& value)
{
    if (m_strBhName == value)
        return;
    m_strBhName = value;
    emit bh_nameChanged();
}

void WebApiNewChujiCategoryItemInfoBHJJ::setBhIcon(const QString& value)
{
    if (m_strBhIcon == value)
        return;
    m_strBhIcon = value;
    emit bh_iconChanged();
}

void WebApiNewChujiCategoryItemInfoBHJJ::setVideo(const QString& value)
{
    if (m_strVideo == value)
        return;
    m_strVideo = value;
    emit videoChanged();
}
