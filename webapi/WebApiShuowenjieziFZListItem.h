/*
 * Declares a QObject holding one character of a lesson as five text properties, each with a
 * getter, a setter and a change signal. WebApiShuowenjieziFZResult fills these from JSON keys
 * spelled exactly like the property names, kw_title through ID. Renaming a property therefore does
 * not change which key is read.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One character of a character-origin lesson.
class WebApiShuowenjieziFZListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kw_title READ kw_title WRITE setKwTitle NOTIFY kw_titleChanged)
    Q_PROPERTY(QString kw_url READ kw_url WRITE setKwUrl NOTIFY kw_urlChanged)
    Q_PROPERTY(QString video_path READ video_path WRITE setVideoPath NOTIFY video_pathChanged)
    Q_PROPERTY(QString kw_sz READ kw_sz WRITE setKwSz NOTIFY kw_szChanged)
    Q_PROPERTY(QString ID READ ID WRITE setID NOTIFY IDChanged)

public:
    Q_INVOKABLE explicit WebApiShuowenjieziFZListItem(QObject* parent = nullptr);

    QString kw_title() const { return m_strKwTitle; }
    QString kw_url() const { return m_strKwUrl; }
    QString video_path() const { return m_strVideoPath; }
    QString kw_sz() const { return m_strKwSz; }
    // Upper-case ID matches the "ID" key read by WebApiShuowenjieziFZResult, unlike the lower-case
    // id of WebApiShuowenjieziMLListItem.
    QString ID() const { return m_strID; }

    void setKwTitle(const QString& value);
    void setKwUrl(const QString& value);
    void setVideoPath(const QString& value);
    void setKwSz(const QString& value);
    void setID(const QString& value);

signals:
    void kw_titleChanged();
    void kw_urlChanged();
    void video_pathChanged();
    void kw_szChanged();
    void IDChanged();

private:
    QString m_strKwTitle;
    QString m_strKwUrl;
    QString m_strVideoPath;
    QString m_strKwSz;
    QString m_strID;
};
