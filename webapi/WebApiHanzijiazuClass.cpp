/*
 * Each setter compares the new text with the stored text and returns early when they are equal.
 * The matching change signal therefore fires only on a real change, and bindings are not refreshed
 * for nothing.
 */
#include "webapi/WebApiHanzijiazuClass.h"

WebApiHanzijiazuClass::WebApiHanzijiazuClass(QObject* parent)
    : QObject(parent)
{ }

void WebApiHanzijiazuClass::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiHanzijiazuClass::setType(const QString& value)
{
    if (m_strType == value)
        return;
    m_strType = value;
    emit typeChanged();
}

void WebApiHanzijiazuClass::setName(const QString& value)
{
    if (m_strName == value)
        return;
    m_strName = value;
    emit nameChanged();
}

void WebApiHanzijiazuClass::setBanner(const QString& value)
{
    if (m_strBanner == value)
        return;
    m_strBanner = value;
    emit bannerChanged();
}

void WebApiHanzijiazuClass::setFamilyName(const QString& value)
{
    if (m_strFamilyName == value)
        return;
    m_strFamilyName = value;
    emit family_nameChanged();
}
