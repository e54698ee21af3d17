/*
 * Wraps one character-family class as a QObject with five text properties exposed to Qt's property
 * system. Each property has an inline getter, a setter that emits only when the value changes, and
 * a NOTIFY signal. WebApiHanzijiazuClassList fills these objects field by field from JSON, and the
 * meta-object system can create them through the invokable constructor.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One character-family class.
class WebApiHanzijiazuClass : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString banner READ banner WRITE setBanner NOTIFY bannerChanged)
    Q_PROPERTY(QString family_name READ family_name WRITE setFamilyName NOTIFY family_nameChanged)

public:
    Q_INVOKABLE explicit WebApiHanzijiazuClass(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString type() const { return m_strType; }
    QString name() const { return m_strName; }
    QString banner() const { return m_strBanner; }
    QString family_name() const { return m_strFamilyName; }

    void setId(const QString& value);
    void setType(const QString& value);
    void setName(const QString& value);
    void setBanner(const QString& value);
    void setFamilyName(const QString& value);

signals:
    void idChanged();
    void typeChanged();
    void nameChanged();
    void bannerChanged();
    void family_nameChanged();

private:
    QString m_strId;
    QString m_strType;
    QString m_strName;
    QString m_strBanner;
    QString m_strFamilyName;
};
