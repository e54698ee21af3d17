/*
 * Declares the update-check result: nine read-only accessors over members that the parsing
 * override fills from one data object.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Result of the update check: the newest client version.
class WAPIUpdateCheckResult : public LNJsonResult
{
public:
    explicit WAPIUpdateCheckResult(QNetworkReply* reply, QObject* parent = nullptr);

    // The accessors return the stored values by value, so callers cannot change the parsed result.
    QString id() const { return m_strId; }
    QString name() const { return m_strName; }
    QString type() const { return m_strType; }
    QString content() const { return m_strContent; }
    QString url() const { return m_strUrl; }
    QString version() const { return m_strVersion; }
    int version_code() const { return m_nVersionCode; }
    int is_force() const { return m_nIsForce; }
    QString created_time() const { return m_strCreatedTime; }

protected:
    void deserializeContinue() override;

private:
    QString m_strId;
    QString m_strName;
    QString m_strType;
    QString m_strContent;
    QString m_strUrl;
    QString m_strVersion;
    // The integer members default to 0, which is what a caller sees when the reply had no data
    // object.
    int m_nVersionCode = 0;
    int m_nIsForce = 0;
    QString m_strCreatedTime;
};
