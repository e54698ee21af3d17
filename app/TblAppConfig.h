/*
 * Plain holder for one setting's Name/Value pair, exposed as Qt properties named like the table's
 * columns, with tableName() naming the table; the setters store silently and emit nothing.
 */
#pragma once
// One row of the key/value settings table "appconfig".
#include <QObject>
#include <QString>

class TblAppConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ name WRITE setName)
    Q_PROPERTY(QString Value READ value WRITE setValue)
public:
    explicit TblAppConfig(QObject* parent = nullptr);

    static QString tableName() { return QStringLiteral("appconfig"); }

    QString name() const { return m_strName; }
    void setName(const QString& name) { m_strName = name; }
    QString value() const { return m_strValue; }
    void setValue(const QString& value) { m_strValue = value; }

private:
    QString m_strName;
    QString m_strValue;
};
