/*
 * Declares a value holder for one catalogue entry that exposes id, type, name, sort and is_top to
 * QML, each with a setter and change signal. WebApiGuoxuejingdianMLResult creates and fills these
 * objects while parsing.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One catalogue entry of a recited classic.
class WebApiGuoxuejingdianMLListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(bool is_top READ is_top WRITE setIsTop NOTIFY is_topChanged)

public:
    // Being Q_INVOKABLE, the constructor can be called through the meta-object system.
    Q_INVOKABLE explicit WebApiGuoxuejingdianMLListItem(QObject* parent = nullptr);

    int id() const { return m_nId; }
    QString type() const { return m_strType; }
    QString name() const { return m_strName; }
    int sort() const { return m_nSort; }
    bool is_top() const { return m_bIsTop; }

    void setId(int value);
    void setType(const QString& value);
    void setName(const QString& value);
    void setSort(int value);
    void setIsTop(bool value);

signals:
    void idChanged();
    void typeChanged();
    void nameChanged();
    void sortChanged();
    void is_topChanged();

private:
    // These defaults (0, empty, false) hold until a setter runs; the parser sets all five fields.
    int m_nId = 0;
    QString m_strType;
    QString m_strName;
    int m_nSort = 0;
    bool m_bIsTop = false;
};
