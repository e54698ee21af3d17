#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// One page of the homework of a class, with the total number of homework.
class WebApiHomeworkerListResult : public LNJsonResult
{
public:
    // One homework; every field is kept as text (numbers become their text).
    struct Record
    {
        QString id;
        QString type;
        QString bid;
        QString kwbt;
        QString remark;
        QString start_time;
        QString end_time;
        QString material_id;
    };

    explicit WebApiHomeworkerListResult(QNetworkReply* reply, QObject* parent = nullptr);

    int total() const { return m_nTotal; }
    const QList<Record>& items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    int m_nTotal = 0;
    QList<Record> m_lstItems;
};
