#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The grades of the teacher's school.
class WebApiGradeListResult : public LNJsonResult
{
public:
    // One grade.
    struct Record
    {
        QString id;
        QString grade_name;
    };

    explicit WebApiGradeListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
