/*
 * Declares the content record of one category as notifying Qt properties: three text fields, a
 * list of strings and two lists of QObject-derived entries. Getters return copies of the lists, so
 * callers see the same entry pointers but cannot change the stored list. Writes go only through
 * the setters, and the two pointer-list setters pass the list handling to the shared child-list
 * helper.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "webapi/WebApiKaishuCategoryItemInfoFHBH.h"
#include "webapi/WebApiKaishuCategoryItemInfoFZ.h"

// Content of one regular-script category.
// Owns the items of its list properties (they become its children).
class WebApiKaishuCategoryItemInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString jxsfz READ jxsfz WRITE setJxsfz NOTIFY jxsfzChanged)
    Q_PROPERTY(QString on_course READ on_course WRITE setOnCourse NOTIFY on_courseChanged)
    Q_PROPERTY(QString under_course READ under_course WRITE setUnderCourse NOTIFY under_courseChanged)
    Q_PROPERTY(QList<QString> bh_aside READ bh_aside WRITE setBhAside NOTIFY bh_asideChanged)
    Q_PROPERTY(QList<WebApiKaishuCategoryItemInfoFZ*> fzjj READ fzjj WRITE setFzjj NOTIFY fzjjChanged)
    Q_PROPERTY(QList<WebApiKaishuCategoryItemInfoFHBH*> fhbh READ fhbh WRITE setFhbh NOTIFY fhbhChanged)

public:
    Q_INVOKABLE explicit WebApiKaishuCategoryItemInfo(QObject* parent = nullptr);

    QString jxsfz() const { return m_strJxsfz; }
    QString on_course() const { return m_strOnCourse; }
    QString under_course() const { return m_strUnderCourse; }
    QList<QString> bh_aside() const { return m_lstBhAside; }
    // Returns a shallow copy whose pointers are shared with this object, which stays their owner,
    // so callers must not delete them.
    QList<WebApiKaishuCategoryItemInfoFZ*> fzjj() const { return m_lstFzjj; }
    QList<WebApiKaishuCategoryItemInfoFHBH*> fhbh() const { return m_lstFhbh; }

    void setJxsfz(const QString& value);
    void setOnCourse(const QString& value);
    void setUnderCourse(const QString& value);
    void setBhAside(const QList<QString>& value);
    void setFzjj(const QList<WebApiKaishuCategoryItemInfoFZ*>& value);
    void setFhbh(const QList<WebApiKaishuCategoryItemInfoFHBH*>& value);

signals:
    void jxsfzChanged();
    void on_courseChanged();
    void under_courseChanged();
    void bh_asideChanged();
    void fzjjChanged();
    void fhbhChanged();

private:
    QString m_strJxsfz;
    QString m_strOnCourse;
    QString m_strUnderCourse;
    QList<QString> m_lstBhAside;
    QList<WebApiKaishuCategoryItemInfoFZ*> m_lstFzjj;
    QList<WebApiKaishuCategoryItemInfoFHBH*> m_lstFhbh;
};
