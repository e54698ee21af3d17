/*
 * Declares a QObject with three text properties, kwfz, kwfz_type and video, each with a getter, a
 * setter and a change signal for the meta-object system.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Model character practice of a beginner course category.
class WebApiNewChujiCategoryItemInfoFZLX : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kwfz READ kwfz WRITE setKwfz NOTIFY kwfzChanged)
    Q_PROPERTY(QString kwfz_type READ kwfz_type WRITE setKwfzType NOTIFY kwfz_typeChanged)
    Q_PROPERTY(QString video READ video WRITE setVideo NOTIFY videoChanged)

public:
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfoFZLX(QObject* parent = nullptr);

    QString kwfz() const { return m_strKwfz; }
    QString kwfz_type() const { return m_strKwfzType; }
    QString video() const { return m_strVideo; }

    void setKwfz(const QString& value);
    void setKwfzType(const QString& value);
    void setVideo(const QString& value);

signals:
    void kwfzChanged();
    void kwfz_typeChanged();
    void videoChanged();

private:
    // These are null QStrings until set, so the getters return empty text and writing "" emits
    // nothing.
    QString m_strKwfz;
    QString m_strKwfzType;
    QString m_strVideo;
};
