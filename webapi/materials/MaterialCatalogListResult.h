/*
 * Declares the lesson catalogue result: the reply is parsed when constructed into plain Record
 * values, which callers read or edit through items().
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Lesson catalogue of a textbook.
class MaterialCatalogListResult : public LNJsonResult
{
public:
    // One lesson.
    struct Record
    {
        QString grade_id;
        QString KEWEN;
        QString KWURL;
    };

    explicit MaterialCatalogListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // Non-const access lets callers reorder or change records in place.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
