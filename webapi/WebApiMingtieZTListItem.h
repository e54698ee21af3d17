/*
 * Declares a famous-copybook entry as six notifying Qt properties, five strings and an integer
 * total, so QML views can bind to them. WebApiMingtieZTListResult collects these items in the
 * order they arrive.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One famous copybook.
class WebApiMingtieZTListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString author READ author WRITE setAuthor NOTIFY authorChanged)
    Q_PROPERTY(QString work READ work WRITE setWork NOTIFY workChanged)
    Q_PROPERTY(QString zuopin READ zuopin WRITE setZuopin NOTIFY zuopinChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)

public:
    // The parent is the Qt owner. Items parsed into a WebApiMingtieZTListResult belong to that
    // result until takeItems hands them to the caller.
    Q_INVOKABLE explicit WebApiMingtieZTListItem(QObject* parent = nullptr);

    QString title() const { return m_strTitle; }
    QString author() const { return m_strAuthor; }
    QString work() const { return m_strWork; }
    QString zuopin() const { return m_strZuopin; }
    QString path() const { return m_strPath; }
    int total() const { return m_nTotal; }

    void setTitle(const QString& value);
    void setAuthor(const QString& value);
    void setWork(const QString& value);
    void setZuopin(const QString& value);
    void setPath(const QString& value);
    void setTotal(int value);

signals:
    void titleChanged();
    void authorChanged();
    void workChanged();
    void zuopinChanged();
    void pathChanged();
    void totalChanged();

private:
    QString m_strTitle;
    QString m_strAuthor;
    QString m_strWork;
    QString m_strZuopin;
    QString m_strPath;
    // Starts at 0, so total reads as 0 until setTotal runs.
    int m_nTotal = 0;
};
