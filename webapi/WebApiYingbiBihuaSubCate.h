/*
 * QObject model of one stroke that holds category fields (cate, cate_name, cate_img) next to
 * sub-category fields (sub_cate, sub_cate_name, sub_cate_img). It also carries the stroke's text
 * lines, four URLs, an integer sort key and created and updated stamps kept as strings. All of
 * these are notifying Q_PROPERTYs, so QML can bind to each one. Objects of this type are the
 * entries held in WebApiYingbiBihuaItem's sub_cate list.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One hard-pen stroke.
class WebApiYingbiBihuaSubCate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString cate READ cate WRITE setCate NOTIFY cateChanged)
    Q_PROPERTY(QString cate_name READ cate_name WRITE setCateName NOTIFY cate_nameChanged)
    Q_PROPERTY(QString cate_img READ cate_img WRITE setCateImg NOTIFY cate_imgChanged)
    Q_PROPERTY(QString sub_cate READ sub_cate WRITE setSubCate NOTIFY sub_cateChanged)
    Q_PROPERTY(QString sub_cate_name READ sub_cate_name WRITE setSubCateName NOTIFY sub_cate_nameChanged)
    Q_PROPERTY(QString sub_cate_img READ sub_cate_img WRITE setSubCateImg NOTIFY sub_cate_imgChanged)
    Q_PROPERTY(QStringList text_content READ text_content WRITE setTextContent NOTIFY text_contentChanged)
    Q_PROPERTY(QString fenbi_url READ fenbi_url WRITE setFenbiUrl NOTIFY fenbi_urlChanged)
    Q_PROPERTY(QString yingbi_url READ yingbi_url WRITE setYingbiUrl NOTIFY yingbi_urlChanged)
    Q_PROPERTY(QString icon_url READ icon_url WRITE setIconUrl NOTIFY icon_urlChanged)
    Q_PROPERTY(QString main_url READ main_url WRITE setMainUrl NOTIFY main_urlChanged)
    Q_PROPERTY(int sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(QString created_at READ created_at WRITE setCreatedAt NOTIFY created_atChanged)
    Q_PROPERTY(QString updated_at READ updated_at WRITE setUpdatedAt NOTIFY updated_atChanged)

public:
    // Q_INVOKABLE lets QMetaObject::newInstance create instances by type.
    Q_INVOKABLE explicit WebApiYingbiBihuaSubCate(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString cate() const { return m_strCate; }
    QString cate_name() const { return m_strCateName; }
    QString cate_img() const { return m_strCateImg; }
    // Unlike WebApiYingbiBihuaItem::sub_cate, this sub_cate is a single string, not a list.
    QString sub_cate() const { return m_strSubCate; }
    QString sub_cate_name() const { return m_strSubCateName; }
    QString sub_cate_img() const { return m_strSubCateImg; }
    // Returned by value, so edits to the copy never reach the item; use setTextContent to change
    // the lines and emit text_contentChanged.
    QStringList text_content() const { return m_lstTextContent; }
    QString fenbi_url() const { return m_strFenbiUrl; }
    QString yingbi_url() const { return m_strYingbiUrl; }
    QString icon_url() const { return m_strIconUrl; }
    QString main_url() const { return m_strMainUrl; }
    // The only int property; every other field is text or a list of text.
    int sort() const { return m_nSort; }
    QString created_at() const { return m_strCreatedAt; }
    QString updated_at() const { return m_strUpdatedAt; }

    void setId(const QString& value);
    void setCate(const QString& value);
    void setCateName(const QString& value);
    void setCateImg(const QString& value);
    void setSubCate(const QString& value);
    void setSubCateName(const QString& value);
    void setSubCateImg(const QString& value);
    void setTextContent(const QStringList& value);
    void setFenbiUrl(const QString& value);
    void setYingbiUrl(const QString& value);
    void setIconUrl(const QString& value);
    void setMainUrl(const QString& value);
    void setSort(int value);
    void setCreatedAt(const QString& value);
    void setUpdatedAt(const QString& value);

signals:
    void idChanged();
    void cateChanged();
    void cate_nameChanged();
    void cate_imgChanged();
    void sub_cateChanged();
    void sub_cate_nameChanged();
    void sub_cate_imgChanged();
    void text_contentChanged();
    void fenbi_urlChanged();
    void yingbi_urlChanged();
    void icon_urlChanged();
    void main_urlChanged();
    void sortChanged();
    void created_atChanged();
    void updated_atChanged();

private:
    QString m_strId;
    QString m_strCate;
    QString m_strCateName;
    QString m_strCateImg;
    QString m_strSubCate;
    QString m_strSubCateName;
    QString m_strSubCateImg;
    QStringList m_lstTextContent;
    QString m_strFenbiUrl;
    QString m_strYingbiUrl;
    QString m_strIconUrl;
    QString m_strMainUrl;
    // Defaults to 0, so an item that is never filled in still has a defined sort value.
    int m_nSort = 0;
    // Kept as text; nothing in this class parses or validates the timestamp.
    QString m_strCreatedAt;
    QString m_strUpdatedAt;
};
