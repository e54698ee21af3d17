/*
 * Holds one category record as five Qt properties that QML can bind to: four strings and an
 * integer index. Each property has a getter that returns a copy, a setter and a change signal.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One regular-script category.
class WebApiKaishuCategoryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    // Q_INVOKABLE lets the meta-object system build instances from the type alone. The parent, if
    // given, becomes the Qt owner that deletes the object.
    Q_INVOKABLE explicit WebApiKaishuCategoryItem(QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString type() const { return m_strType; }
    QString title() const { return m_strTitle; }
    QString sort() const { return m_strSort; }
    int index() const { return m_nIndex; }

    void setId(const QString& value);
    void setType(const QString& value);
    void setTitle(const QString& value);
    void setSort(const QString& value);
    void setIndex(int value);

signals:
    void idChanged();
    void typeChanged();
    void titleChanged();
    void sortChanged();
    void indexChanged();

private:
    QString m_strId;
    QString m_strType;
    QString m_strTitle;
    QString m_strSort;
    // Starts at 0, so index reads as 0 until setIndex stores another value.
    int m_nIndex = 0;
};
