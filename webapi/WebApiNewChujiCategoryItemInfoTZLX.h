/*
 * Declares a QObject with four text properties and two int properties, is_yingbi and is_swjz. Each
 * property has a getter, a camel-case setter and a change signal named after the snake_case
 * property. Text fields start as null QStrings and the flags start at 0, so a reader sees empty
 * text and zero until a setter changes them.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Extension practice of a beginner course category.
class WebApiNewChujiCategoryItemInfoTZLX : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kwfz READ kwfz WRITE setKwfz NOTIFY kwfzChanged)
    Q_PROPERTY(QString kwfz_type READ kwfz_type WRITE setKwfzType NOTIFY kwfz_typeChanged)
    Q_PROPERTY(QString video READ video WRITE setVideo NOTIFY videoChanged)
    Q_PROPERTY(QString swjz READ swjz WRITE setSwjz NOTIFY swjzChanged)
    Q_PROPERTY(int is_yingbi READ is_yingbi WRITE setIsYingbi NOTIFY is_yingbiChanged)
    Q_PROPERTY(int is_swjz READ is_swjz WRITE setIsSwjz NOTIFY is_swjzChanged)

public:
    // Q_INVOKABLE allows creation through the meta-object system; the parent defaults to nullptr.
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfoTZLX(QObject* parent = nullptr);

    QString kwfz() const { return m_strKwfz; }
    QString kwfz_type() const { return m_strKwfzType; }
    QString video() const { return m_strVideo; }
    QString swjz() const { return m_strSwjz; }
    int is_yingbi() const { return m_nIsYingbi; }
    int is_swjz() const { return m_nIsSwjz; }

    void setKwfz(const QString& value);
    void setKwfzType(const QString& value);
    void setVideo(const QString& value);
    void setSwjz(const QString& value);
    void setIsYingbi(int value);
    void setIsSwjz(int value);

signals:
    void kwfzChanged();
    void kwfz_typeChanged();
    void videoChanged();
    void swjzChanged();
    void is_yingbiChanged();
    void is_swjzChanged();

private:
    QString m_strKwfz;
    QString m_strKwfzType;
    QString m_strVideo;
    QString m_strSwjz;
    // Because the flags start at 0, setIsYingbi(0) on a fresh object is swallowed by the setter's
    // guard and emits nothing.
    int m_nIsYingbi = 0;
    int m_nIsSwjz = 0;
};
