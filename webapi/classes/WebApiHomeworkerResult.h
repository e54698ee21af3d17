/*
 * Declares the assign-homework result, which exposes only the work id read from the reply's data
 * object.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Result of assigning homework.
class WebApiHomeworkerResult : public LNJsonResult
{
public:
    explicit WebApiHomeworkerResult(QNetworkReply* reply, QObject* parent = nullptr);

    QString work_id() const { return m_strWorkId; }

protected:
    void deserializeContinue() override;

private:
    // Stays empty when the reply carried no data object.
    QString m_strWorkId;
};
