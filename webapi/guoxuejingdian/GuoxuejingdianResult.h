/*
 * Declares the classics result, a list of Record values each holding five text fields, filled when
 * the reply is read.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The recited classics.
class GuoxuejingdianResult : public LNJsonResult
{
public:
    // One classic.
    struct Record
    {
        QString id;
        QString name;
        QString author;
        QString created;
        QString remark;
    };

    explicit GuoxuejingdianResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // Mutable access; whatever is left here is cleared by the next parse.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
