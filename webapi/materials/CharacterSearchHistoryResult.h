#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Characters searched before in a textbook.
class CharacterSearchHistoryResult : public LNJsonResult
{
public:
    // One searched character.
    struct Record
    {
        QString vid;
        QString kwsz;
    };

    explicit CharacterSearchHistoryResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
