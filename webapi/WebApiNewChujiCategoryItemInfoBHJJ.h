/*
 * Declares a QObject with five text properties, each with a getter returning the stored QString, a
 * setter and a change signal. The property names are snake_case, such as kwfz_type and bh_name,
 * and the signals carry those names, while the C++ setters are camel case. Code that connects by
 * signal name must therefore use kwfz_typeChanged, not kwfzTypeChanged.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Stroke explanation of a beginner course category.
class WebApiNewChujiCategoryItemInfoBHJJ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString kwfz READ kwfz WRITE setKwfz NOTIFY kwfzChanged)
    Q_PROPERTY(QString kwfz_type READ kwfz_type WRITE setKwfzType NOTIFY kwfz_typeChanged)
    Q_PROPERTY(QString bh_name READ bh_name WRITE setBhName NOTIFY bh_nameChanged)
    Q_PROPERTY(QString bh_icon READ bh_icon WRITE setBhIcon NOTIFY bh_iconChanged)
    Q_PROPERTY(QString video READ video WRITE setVideo NOTIFY videoChanged)

public:
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfoBHJJ(QObject* parent = nullptr);

    QString kwfz() const { return m_strKwfz; }
    QString kwfz_type() const { return m_strKwfzType; }
    QString bh_name() const { return m_strBhName; }
    QString bh_icon() const { return m_strBhIcon; }
    QString video() const { return m_strVideo; }

    void setKwfz(const QString& value);
    void setKwfzType(const QString& value);
    void setBhName(const QString& value);
    void setBhIcon(const QString& value);
    void setVideo(const QString& value);

signals:
    void kwfzChanged();
    void kwfz_typeChanged();
    void bh_nameChanged();
    void bh_iconChanged();
    void videoChanged();

private:
    // All five start as null QStrings, and Qt compares a null string equal to "", so setKwfz("")
    // on a fresh object emits nothing.
    QString m_strKwfz;
    QString m_strKwfzType;
    QString m_strBhName;
    QString m_strBhIcon;
    QString m_strVideo;
};
