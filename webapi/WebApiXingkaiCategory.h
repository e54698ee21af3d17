/*
 * Declares a QObject for one category with three text properties, id, title and sort, each with a
 * getter, a setter and a change signal. sort is kept as text, so ordering by it compares strings:
 * "10" comes before "9".
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One running-script category.
class WebApiXingkaiCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY sortChanged)

public:
    Q_INVOKABLE explicit WebApiXingkaiCategory(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString title() const { return m_strTitle; }
    QString sort() const { return m_strSort; }

    void setId(const QString& value);
    void setTitle(const QString& value);
    void setSort(const QString& value);

signals:
    void idChanged();
    void titleChanged();
    void sortChanged();

private:
    QString m_strId;
    QString m_strTitle;
    QString m_strSort;
};
