/*
 * Declares the result of creating a class: five text fields copied from the reply during
 * construction and returned by value.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Result of creating a class.
class WebApiCreateClassResult : public LNJsonResult
{
public:
    explicit WebApiCreateClassResult(QNetworkReply* reply, QObject* parent = nullptr);

    // Each getter gives an empty string when the reply lacked that field or "data" had the wrong
    // shape.
    QString bid() const { return m_strBid; }
    QString banji_name() const { return m_strBanjiName; }
    QString banji_code() const { return m_strBanjiCode; }
    QString school_code() const { return m_strSchoolCode; }
    QString school_name() const { return m_strSchoolName; }

protected:
    void deserializeContinue() override;

private:
    QString m_strBid;
    QString m_strBanjiName;
    QString m_strBanjiCode;
    QString m_strSchoolCode;
    QString m_strSchoolName;
};
