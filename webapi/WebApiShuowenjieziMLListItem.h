/*
 * Declares a QObject holding one catalogue lesson as four text properties, id, kw_title, kw_url
 * and video_path. Each has a getter, a camel-case setter and a change signal named after the
 * snake_case property, so the signal for kw_url is kw_urlChanged.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One lesson of the character-origin catalogue.
class WebApiShuowenjieziMLListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString kw_title READ kw_title WRITE setKwTitle NOTIFY kw_titleChanged)
    Q_PROPERTY(QString kw_url READ kw_url WRITE setKwUrl NOTIFY kw_urlChanged)
    Q_PROPERTY(QString video_path READ video_path WRITE setVideoPath NOTIFY video_pathChanged)

public:
    Q_INVOKABLE explicit WebApiShuowenjieziMLListItem(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString kw_title() const { return m_strKwTitle; }
    QString kw_url() const { return m_strKwUrl; }
    QString video_path() const { return m_strVideoPath; }

    void setId(const QString& value);
    void setKwTitle(const QString& value);
    void setKwUrl(const QString& value);
    void setVideoPath(const QString& value);

signals:
    void idChanged();
    void kw_titleChanged();
    void kw_urlChanged();
    void video_pathChanged();

private:
    // Null QStrings until set, so the getters return empty text for fields that were never filled.
    QString m_strId;
    QString m_strKwTitle;
    QString m_strKwUrl;
    QString m_strVideoPath;
};
