/*
 * The sub-types of one posture type, kept as plain value records in a QList and filled when the
 * object is constructed from the reply.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Sub-types of one writing-posture type.
class WebApiZishiCatalogListResult : public LNJsonResult
{
public:
    // One sub-type.
    struct Record
    {
        QString sub_type;
        QString sub_type_name;
    };

    explicit WebApiZishiCatalogListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // The non-const overload lets callers reorder or edit the records in place.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
