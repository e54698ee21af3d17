/*
 * Holds the school edition's version record as read-only values: identity, name and type, release
 * text, download url, version string and number, and a force flag. The values are filled from the
 * reply when the object is constructed.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The school edition's newest version.
class WebApiSchoolVersionResult : public LNJsonResult
{
public:
    explicit WebApiSchoolVersionResult(QNetworkReply* reply, QObject* parent = nullptr);

    QString id() const { return m_strId; }
    QString name() const { return m_strName; }
    int type() const { return m_nType; }
    QString content() const { return m_strContent; }
    QString url() const { return m_strUrl; }
    QString version() const { return m_strVersion; }
    int version_code() const { return m_nVersionCode; }
    int is_force() const { return m_nIsForce; }

protected:
    void deserializeContinue() override;

private:
    QString m_strId;
    QString m_strName;
    int m_nType = 0;
    QString m_strContent;
    QString m_strUrl;
    QString m_strVersion;
    int m_nVersionCode = 0;
    // The three integers start at 0, so a reply that is rejected before parsing leaves them at 0
    // and not indeterminate.
    int m_nIsForce = 0;
};
