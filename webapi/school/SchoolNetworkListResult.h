#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The selectable video hosts.
class SchoolNetworkListResult : public LNJsonResult
{
public:
    // One host: display name and host (with optional port, no scheme).
    struct Record
    {
        QString name;
        QString url;
    };

    explicit SchoolNetworkListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
