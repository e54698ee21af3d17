/*
 * Setters for one hard-pen stroke record with fifteen fields: an id, category and sub-category
 * codes with their names and images, a list of text lines, four URLs, a sort number and two
 * timestamps kept as strings. Every setter follows the same rule: it compares the argument with
 * the stored value and returns if they are equal; otherwise it stores the value and emits the
 * matching signal.
 */
#include "webapi/WebApiYingbiBihuaSubCate.h"

WebApiYingbiBihuaSubCate::WebApiYingbiBihuaSubCate(QObject* parent)
    : QObject(parent)
{ }

void WebApiYingbiBihuaSubCate::setId(const QString& value)
{
    if (m_strId == value)
        return;
    m_strId = value;
    emit idChanged();
}

void WebApiYingbiBihuaSubCate::setCate(const QString& value)
{
    if (m_strCate == value)
        return;
    m_strCate = value;
    emit cateChanged();
}

void WebApiYingbiBihuaSubCate::setCateName(const QString& value)
{
    if (m_strCateName == value)
        return;
    m_strCateName = value;
    emit cate_nameChanged();
}

void WebApiYingbiBihuaSubCate::setCateImg(const QString& value)
{
    if (m_strCateImg == value)
        return;
    m_strCateImg = value;
    emit cate_imgChanged();
}

void WebApiYingbiBihuaSubCate::setSubCate(const QString& value)
{
    if (m_strSubCate == value)
        return;
    m_strSubCate = value;
    emit sub_cateChanged();
}

void WebApiYingbiBihuaSubCate::setSubCateName(const QString& value)
{
    if (m_strSubCateName == value)
        return;
    m_strSubCateName = value;
    emit sub_cate_nameChanged();
}

void WebApiYingbiBihuaSubCate::setSubCateImg(const QString& value)
{
    if (m_strSubCateImg == value)
        return;
    m_strSubCateImg = value;
    emit sub_cate_imgChanged();
}

void WebApiYingbiBihuaSubCate::setTextContent(const QStringList& value)
{
    // QStringList equality compares element by element in order, so the same lines in a different
    // order count as a change and emit.
    if (m_lstTextContent == value)
        return;
    m_lstTextContent = value;
    emit text_contentChanged();
}

void WebApiYingbiBihuaSubCate::setFenbiUrl(const QString& value)
{
    if (m_strFenbiUrl == value)
        return;
    m_strFenbiUrl = value;
    emit fenbi_urlChanged();
}

void WebApiYingbiBihuaSubCate::setYingbiUrl(const QString& value)
{
    if (m_strYingbiUrl == value)
        return;
    m_strYingbiUrl = value;
    emit yingbi_urlChanged();
}

void WebApiYingbiBihuaSubCate::setIconUrl(const QString& value)
{
    if (m_strIconUrl == value)
        return;
    m_strIconUrl = value;
    emit icon_urlChanged();
}

void WebApiYingbiBihuaSubCate::setMainUrl(const QString& value)
{
    if (m_strMainUrl == value)
        return;
    m_strMainUrl = value;
    emit main_urlChanged();
}

void WebApiYingbiBihuaSubCate::setSort(int value)
{
    // The field starts at 0, so setting 0 on a fresh item emits nothing.
    if (m_nSort == value)
        return;
    m_nSort = value;
    emit sortChanged();
}

void WebApiYingbiBihuaSubCate::setCreatedAt(const QString& value)
{
    // Timestamps are compared as plain text, so the same moment written in two formats still
    // counts as a change.
    if (m_strCreatedAt == value)
        return;
    m_strCreatedAt = value;
    emit created_atChanged();
}

void WebApiYingbiBihuaSubCate::setUpdatedAt(const QString& value)
{
    if (m_strUpdatedAt == value)
        return;
    m_strUpdatedAt = value;
    emit updated_atChanged();
}
