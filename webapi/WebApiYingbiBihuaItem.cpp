/*
 * Setters for a hard-pen stroke category. The three text setters store and notify only on change,
 * while the sub-category setter hands the list to WebApiChildList::replace.
 */
#include "webapi/WebApiYingbiBihuaItem.h"

#include "webapi/WebApiChildList.h"

WebApiYingbiBihuaItem::WebApiYingbiBihuaItem(QObject* parent)
    : QObject(parent)
{ }

void WebApiYingbiBihuaItem::setCate(const QString& value)
{
    if (m_strCate == value)
        return;
    m_strCate = value;
    emit cateChanged();
}

void WebApiYingbiBihuaItem::setCateName(const QString& value)
{
    if (m_strCateName == value)
        return;
    m_strCateName = value;
    emit cate_nameChanged();
}

void WebApiYingbiBihuaItem::setCateImg(const QString& value)
{
    if (m_strCateImg == value)
        return;
    m_strCateImg = value;
    emit cate_imgChanged();
}

void WebApiYingbiBihuaItem::setSubCate(const QList<WebApiYingbiBihuaSubCate*>& value)
{
    // replace receives this as the owner and returns whether the list changed; sub_cateChanged
    // fires only when it returns true.
    if (WebApiChildList::replace(this, m_lstSubCate, value))
        emit sub_cateChanged();
}
