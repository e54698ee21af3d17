#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// One page of the members of a class, with the total number of members.
class WebApiClassMemberListResult : public LNJsonResult
{
public:
    // One member (a student).
    struct Record
    {
        QString nickname;
        QString uid;
        QString avatar;
    };

    explicit WebApiClassMemberListResult(QNetworkReply* reply, QObject* parent = nullptr);

    int total() const { return m_nTotal; }
    const QList<Record>& items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    int m_nTotal = 0;
    QList<Record> m_lstItems;
};
