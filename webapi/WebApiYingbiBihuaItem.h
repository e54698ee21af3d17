/*
 * QObject model of one stroke category that pairs a code, a display name and an image with a list
 * of WebApiYingbiBihuaSubCate entries, all exposed as notifying properties. The text properties
 * compare by value before storing. The list property goes through setSubCate, whose change signal
 * depends on the result of WebApiChildList::replace.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "webapi/WebApiYingbiBihuaSubCate.h"

// One hard-pen stroke category with its strokes.
// Owns the items of its list properties (they become its children).
class WebApiYingbiBihuaItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cate READ cate WRITE setCate NOTIFY cateChanged)
    Q_PROPERTY(QString cate_name READ cate_name WRITE setCateName NOTIFY cate_nameChanged)
    Q_PROPERTY(QString cate_img READ cate_img WRITE setCateImg NOTIFY cate_imgChanged)
    Q_PROPERTY(QList<WebApiYingbiBihuaSubCate*> sub_cate READ sub_cate WRITE setSubCate NOTIFY sub_cateChanged)

public:
    Q_INVOKABLE explicit WebApiYingbiBihuaItem(QObject* parent = nullptr);

    QString cate() const { return m_strCate; }
    QString cate_name() const { return m_strCateName; }
    QString cate_img() const { return m_strCateImg; }
    // Returns copies of the raw pointers, not of the objects; the objects stay with this item, so
    // callers must not delete them.
    QList<WebApiYingbiBihuaSubCate*> sub_cate() const { return m_lstSubCate; }

    void setCate(const QString& value);
    void setCateName(const QString& value);
    void setCateImg(const QString& value);
    void setSubCate(const QList<WebApiYingbiBihuaSubCate*>& value);

signals:
    void cateChanged();
    void cate_nameChanged();
    void cate_imgChanged();
    void sub_cateChanged();

private:
    QString m_strCate;
    QString m_strCateName;
    QString m_strCateImg;
    QList<WebApiYingbiBihuaSubCate*> m_lstSubCate;
};
