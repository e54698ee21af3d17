#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Characters of one structure type of a lesson.
class WebApiZTJGSZResult : public LNJsonResult
{
public:
    // One character.
    struct Record
    {
        QString id;
        QString number;
        QString word;
        QString jgflgcfx;
        QString miaoshu;
        QString type;
        QString kwbt;
    };

    explicit WebApiZTJGSZResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
