#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The classes of the teacher's school.
class WebApiInternalClassListResult : public LNJsonResult
{
public:
    // One class of the school.
    struct Record
    {
        QString id;
        QString class_name;
    };

    explicit WebApiInternalClassListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
