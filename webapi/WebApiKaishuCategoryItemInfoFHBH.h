/*
 * Declares a compound-stroke record for Qt's property system: five strings, three of them URL
 * fields, and two integer flags. Each field has a copying getter, a setter that emits only on a
 * real change, and a notify signal.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Compound stroke of a regular-script category.
class WebApiKaishuCategoryItemInfoFHBH : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sub_cate READ sub_cate WRITE setSubCate NOTIFY sub_cateChanged)
    Q_PROPERTY(QString sub_cate_name READ sub_cate_name WRITE setSubCateName NOTIFY sub_cate_nameChanged)
    Q_PROPERTY(QString fenbi_url READ fenbi_url WRITE setFenbiUrl NOTIFY fenbi_urlChanged)
    Q_PROPERTY(QString yingbi_url READ yingbi_url WRITE setYingbiUrl NOTIFY yingbi_urlChanged)
    Q_PROPERTY(QString icon_url READ icon_url WRITE setIconUrl NOTIFY icon_urlChanged)
    Q_PROPERTY(int is_fenbi READ is_fenbi WRITE setIsFenbi NOTIFY is_fenbiChanged)
    Q_PROPERTY(int is_yingbi READ is_yingbi WRITE setIsYingbi NOTIFY is_yingbiChanged)

public:
    // Q_INVOKABLE makes this constructor callable through the meta-object. The optional parent
    // becomes the Qt owner responsible for deletion.
    Q_INVOKABLE explicit WebApiKaishuCategoryItemInfoFHBH(QObject* parent = nullptr);

    QString sub_cate() const { return m_strSubCate; }
    QString sub_cate_name() const { return m_strSubCateName; }
    QString fenbi_url() const { return m_strFenbiUrl; }
    QString yingbi_url() const { return m_strYingbiUrl; }
    QString icon_url() const { return m_strIconUrl; }
    int is_fenbi() const { return m_nIsFenbi; }
    int is_yingbi() const { return m_nIsYingbi; }

    void setSubCate(const QString& value);
    void setSubCateName(const QString& value);
    void setFenbiUrl(const QString& value);
    void setYingbiUrl(const QString& value);
    void setIconUrl(const QString& value);
    void setIsFenbi(int value);
    void setIsYingbi(int value);

signals:
    void sub_cateChanged();
    void sub_cate_nameChanged();
    void fenbi_urlChanged();
    void yingbi_urlChanged();
    void icon_urlChanged();
    void is_fenbiChanged();
    void is_yingbiChanged();

private:
    QString m_strSubCate;
    QString m_strSubCateName;
    QString m_strFenbiUrl;
    QString m_strYingbiUrl;
    QString m_strIconUrl;
    // Both flags start at 0, so a fresh record reads 0 until a setter stores another value.
    int m_nIsFenbi = 0;
    int m_nIsYingbi = 0;
};
