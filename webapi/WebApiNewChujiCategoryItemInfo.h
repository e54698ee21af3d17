/*
 * Holds the content of one beginner course category: three text properties and five lists of item
 * pointers, one list per item type from the included headers. Each property is exposed to the
 * meta-object system through a getter returning the stored value, a setter, and a change signal
 * named after the property. A binding that reads bhjj is re-read when bhjjChanged is emitted.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "webapi/WebApiNewChujiCategoryItemInfoBHJJ.h"
#include "webapi/WebApiNewChujiCategoryItemInfoBHLX.h"
#include "webapi/WebApiNewChujiCategoryItemInfoFZJJ.h"
#include "webapi/WebApiNewChujiCategoryItemInfoFZLX.h"
#include "webapi/WebApiNewChujiCategoryItemInfoTZLX.h"

// Content of one beginner course category.
// Owns the items of its list properties (they become its children).
class WebApiNewChujiCategoryItemInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString jxsfz READ jxsfz WRITE setJxsfz NOTIFY jxsfzChanged)
    Q_PROPERTY(QString zqzb READ zqzb WRITE setZqzb NOTIFY zqzbChanged)
    Q_PROPERTY(QString zqzz READ zqzz WRITE setZqzz NOTIFY zqzzChanged)
    Q_PROPERTY(QList<WebApiNewChujiCategoryItemInfoBHJJ*> bhjj READ bhjj WRITE setBhjj NOTIFY bhjjChanged)
    Q_PROPERTY(QList<WebApiNewChujiCategoryItemInfoBHLX*> bhlx READ bhlx WRITE setBhlx NOTIFY bhlxChanged)
    Q_PROPERTY(QList<WebApiNewChujiCategoryItemInfoFZJJ*> fzjj READ fzjj WRITE setFzjj NOTIFY fzjjChanged)
    Q_PROPERTY(QList<WebApiNewChujiCategoryItemInfoFZLX*> fzlx READ fzlx WRITE setFzlx NOTIFY fzlxChanged)
    Q_PROPERTY(QList<WebApiNewChujiCategoryItemInfoTZLX*> tzlx READ tzlx WRITE setTzlx NOTIFY tzlxChanged)

public:
    // Q_INVOKABLE lets QMetaObject::newInstance build the object from its type alone; the parent
    // defaults to nullptr.
    Q_INVOKABLE explicit WebApiNewChujiCategoryItemInfo(QObject* parent = nullptr);

    QString jxsfz() const { return m_strJxsfz; }
    QString zqzb() const { return m_strZqzb; }
    QString zqzz() const { return m_strZqzz; }
    // Returns a copy of the list, but the copy holds the same item pointers, so editing an item
    // through it edits this object's item.
    QList<WebApiNewChujiCategoryItemInfoBHJJ*> bhjj() const { return m_lstBhjj; }
    QList<WebApiNewChujiCategoryItemInfoBHLX*> bhlx() const { return m_lstBhlx; }
    QList<WebApiNewChujiCategoryItemInfoFZJJ*> fzjj() const { return m_lstFzjj; }
    QList<WebApiNewChujiCategoryItemInfoFZLX*> fzlx() const { return m_lstFzlx; }
    QList<WebApiNewChujiCategoryItemInfoTZLX*> tzlx() const { return m_lstTzlx; }

    void setJxsfz(const QString& value);
    void setZqzb(const QString& value);
    void setZqzz(const QString& value);
    void setBhjj(const QList<WebApiNewChujiCategoryItemInfoBHJJ*>& value);
    void setBhlx(const QList<WebApiNewChujiCategoryItemInfoBHLX*>& value);
    void setFzjj(const QList<WebApiNewChujiCategoryItemInfoFZJJ*>& value);
    void setFzlx(const QList<WebApiNewChujiCategoryItemInfoFZLX*>& value);
    void setTzlx(const QList<WebApiNewChujiCategoryItemInfoTZLX*>& value);

signals:
    void jxsfzChanged();
    void zqzbChanged();
    void zqzzChanged();
    void bhjjChanged();
    void bhlxChanged();
    void fzjjChanged();
    void fzlxChanged();
    void tzlxChanged();

private:
    QString m_strJxsfz;
    QString m_strZqzb;
    QString m_strZqzz;
    // Raw pointers: every list a getter hands out points at these same objects, so those pointers
    // are only valid while the items live.
    QList<WebApiNewChujiCategoryItemInfoBHJJ*> m_lstBhjj;
    QList<WebApiNewChujiCategoryItemInfoBHLX*> m_lstBhlx;
    QList<WebApiNewChujiCategoryItemInfoFZJJ*> m_lstFzjj;
    QList<WebApiNewChujiCategoryItemInfoFZLX*> m_lstFzlx;
    QList<WebApiNewChujiCategoryItemInfoTZLX*> m_lstTzlx;
};
