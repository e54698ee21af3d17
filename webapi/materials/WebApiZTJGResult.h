#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Character-structure types of a lesson.
class WebApiZTJGResult : public LNJsonResult
{
public:
    // One structure type.
    struct Record
    {
        QString id;
        QString type;
    };

    explicit WebApiZTJGResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
