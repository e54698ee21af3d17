/*
 * Declares the textbook list result, parsed from the reply when constructed into Record values
 * with string fields only.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The textbooks (materials).
class MaterialListResult : public LNJsonResult
{
public:
    // One textbook.
    struct Record
    {
        QString vid;
        QString vname;
        QString grade_table_name;
        QString course_table_name;
        QString audio_show;
        // Text, unlike the integer is_qianbi of MaterialCourseListResult::Record.
        QString is_qianbi;
    };

    explicit MaterialListResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Records in arrival order.
    const QList<Record>& items() const { return m_lstItems; }
    // Mutable access for callers that sort or edit the list after parsing.
    QList<Record>& items() { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<Record> m_lstItems;
};
