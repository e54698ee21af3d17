#include "webapi/WebApiYingbiBihuaItem.h"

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
    if (m_lstSubCate == value)
        return;
    // Items dropped from the list die here; the new ones become children.
    for (auto* old : qAsConst(m_lstSubCate)) {
        if (!value.contains(old))
            delete old;
    }
    m_lstSubCate = value;
    for (auto* item : qAsConst(m_lstSubCate)) {
        if (item)
            item->setParent(this);
    }
    emit sub_cateChanged();
}
