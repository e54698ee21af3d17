/*
 * Declares the catalogue result, a list of Record entries filled when the reply is read.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Catalogue of one recited classic.
class GuoxuejingdianCatalogResult : public LNJsonResult
{
public:
    // One catalogue entry.
    struct Record
    {
        int id = 0;
        QString total;
        QString outline;
        QString section;
        QString path;
    };

    explicit GuoxuejingdianCatalogResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // Lets callers edit the parsed list in place; the next parse clears it.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
