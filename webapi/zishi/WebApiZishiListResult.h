/*
 * The writing-posture types, kept as value records in a QList that is filled from the reply when
 * the object is constructed.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Writing-posture types.
class WebApiZishiListResult : public LNJsonResult
{
public:
    // One posture type.
    struct Record
    {
        QString type;
        QString type_name;
    };

    explicit WebApiZishiListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // A mutable overload alongside the const one lets callers edit the list in place.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
