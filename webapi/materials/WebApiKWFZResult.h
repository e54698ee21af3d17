#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>

class QNetworkReply;

// The model-character groups of a lesson (first lesson catalogue).
class WebApiKWFZResult : public LNJsonResult
{
public:
    // One character group; the is_* fields are 0/1 flags.
    struct Record
    {
        QString kwfz; // "word" when the element has it, else "kwfz"
        QString number;
        QString kwbt;
        QString jxsfz;
        QString fzjx;
        int is_swjz = 0;
        int is_bishun = 0;
        int is_fenbi = 0;
        int is_yingbi = 0;
        QString ID;
    };

    explicit WebApiKWFZResult(QNetworkReply* reply, QObject* parent = nullptr);

    const QList<Record>& items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
