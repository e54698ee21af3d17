/*
 * Declares the class-count result, one integer read from the reply while the object is built.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Number of classes of the teacher.
class WebApiClassCountResult : public LNJsonResult
{
public:
    explicit WebApiClassCountResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Gives 0 both when the server reports zero and when "data" was unreadable.
    int count() const { return m_nCount; }

protected:
    void deserializeContinue() override;

private:
    int m_nCount = 0;
};
