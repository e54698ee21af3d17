/*
 * Holds one homework row for QML, filled from a list record by fromRecord. The four plain texts
 * are LN_PROPERTY members. The start and end seconds are kept raw and shown through
 * ViewZuoyeMgrDate::localDate, so both date properties share timesChanged and update together. Two
 * record texts are kept but exposed only through plain getters.
 */
#pragma once
#include "LNTools/LNProperty.h"
#include "views/ViewZuoyeMgrDate.h"
#include "webapi/classes/WebApiHomeworkerListResult.h"

#include <QObject>
#include <QString>

// One homework of a class. Its start and end are stored as seconds and read
// as local dates.
class ViewZuoyeMgrBJZYItem : public QObject
{
    Q_OBJECT
    LN_PROPERTY(QString, id, setId)
    LN_PROPERTY(QString, type, setType)
    LN_PROPERTY(QString, bid, setBid)
    LN_PROPERTY(QString, remark, setRemark)
    Q_PROPERTY(QString start_time READ start_time NOTIFY timesChanged)
    Q_PROPERTY(QString end_time READ end_time NOTIFY timesChanged)
public:
    // Being Q_INVOKABLE lets QMetaObject::newInstance build an empty item with no record.
    Q_INVOKABLE explicit ViewZuoyeMgrBJZYItem(QObject* parent = nullptr)
        : QObject(parent)
    { }

    static ViewZuoyeMgrBJZYItem* fromRecord(const WebApiHomeworkerListResult::Record& r, QObject* parent = nullptr)
    {
        // The caller owns the new item unless a parent is passed; loadBJZY hands it to the model,
        // which owns its items.
        auto* item = new ViewZuoyeMgrBJZYItem(parent);
        item->setId(r.id);
        item->setType(r.type);
        item->setBid(r.bid);
        item->setRemark(r.remark);
        item->m_strKwbt = r.kwbt;
        item->m_strMaterialId = r.material_id;
        // The times are set last, so timesChanged fires once with both values in place.
        item->setStoredTimes(r.start_time, r.end_time);
        return item;
    }

    QString start_time() const { return ViewZuoyeMgrDate::localDate(m_strStartTime); }
    QString end_time() const { return ViewZuoyeMgrDate::localDate(m_strEndTime); }
    QString storedStartTime() const { return m_strStartTime; }
    QString storedEndTime() const { return m_strEndTime; }
    void setStoredTimes(const QString& start, const QString& end)
    {
        m_strStartTime = start;
        m_strEndTime = end;
        emit timesChanged();
    }
    // The two texts of the record that no screen shows.
    QString kwbt() const { return m_strKwbt; }
    QString materialId() const { return m_strMaterialId; }

signals:
    void timesChanged();

private:
    QString m_strStartTime;
    QString m_strEndTime;
    QString m_strKwbt;
    QString m_strMaterialId;
};
