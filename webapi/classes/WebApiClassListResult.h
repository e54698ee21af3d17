/*
 * Declares the class-list result, a list of flat Record values filled from the reply when the
 * object is built.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The teacher's classes.
class WebApiClassListResult : public LNJsonResult
{
public:
    // One class.
    struct Record
    {
        QString bid;
        QString banji_code;
        QString banji_name;
        QString grade_id;
        QString classid;
        QString school_code;
        QString school_name;
        int count = 0;
    };

    explicit WebApiClassListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // This non-const overload lets callers edit or reorder the records in place after parsing.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
