/*
 * Declares a QObject with three text properties, id, title and video_url, each with a getter, a
 * setter and a change signal. The signal for video_url is video_urlChanged, after the property
 * name rather than the setter setVideoUrl.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One lesson of the enlightenment course.
class WebApiQimengCategoryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString video_url READ video_url WRITE setVideoUrl NOTIFY video_urlChanged)

public:
    // Q_INVOKABLE lets the meta-object system construct it; the parent defaults to nullptr.
    Q_INVOKABLE explicit WebApiQimengCategoryItem(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString title() const { return m_strTitle; }
    QString video_url() const { return m_strVideoUrl; }

    void setId(const QString& value);
    void setTitle(const QString& value);
    void setVideoUrl(const QString& value);

signals:
    void idChanged();
    void titleChanged();
    void video_urlChanged();

private:
    QString m_strId;
    QString m_strTitle;
    QString m_strVideoUrl;
};
