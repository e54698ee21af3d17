/*
 * QObject record of one radical lesson: catalog and media names, a path, a fenbi_url and a bs_img.
 * Each field is a notifying string Q_PROPERTY, so QML bindings update per field.
 * WebApiYingbiBushouListResult builds one of these from each JSON object in a reply.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One hard-pen radical lesson.
class WebApiYingbiBushouListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString catalogname READ catalogname WRITE setCatalogname NOTIFY catalognameChanged)
    Q_PROPERTY(QString medianame READ medianame WRITE setMedianame NOTIFY medianameChanged)
    Q_PROPERTY(QString paths READ paths WRITE setPaths NOTIFY pathsChanged)
    Q_PROPERTY(QString fenbi_url READ fenbi_url WRITE setFenbiUrl NOTIFY fenbi_urlChanged)
    Q_PROPERTY(QString bs_img READ bs_img WRITE setBsImg NOTIFY bs_imgChanged)

public:
    // Q_INVOKABLE exposes the constructor to the meta-object system.
    Q_INVOKABLE explicit WebApiYingbiBushouListItem(QObject* parent = nullptr);

    QString catalogname() const { return m_strCatalogname; }
    QString medianame() const { return m_strMedianame; }
    QString paths() const { return m_strPaths; }
    QString fenbi_url() const { return m_strFenbiUrl; }
    QString bs_img() const { return m_strBsImg; }

    void setCatalogname(const QString& value);
    void setMedianame(const QString& value);
    void setPaths(const QString& value);
    void setFenbiUrl(const QString& value);
    void setBsImg(const QString& value);

signals:
    void catalognameChanged();
    void medianameChanged();
    void pathsChanged();
    void fenbi_urlChanged();
    void bs_imgChanged();

private:
    QString m_strCatalogname;
    QString m_strMedianame;
    QString m_strPaths;
    QString m_strFenbiUrl;
    QString m_strBsImg;
};
