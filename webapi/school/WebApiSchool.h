#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

class AppGlobal;

// Client-level calls: update check, video hosts, feedback, log report, school version,
// pencil material flag.
class WebApiSchool : public WebApiBase
{
    Q_OBJECT
public:
    WebApiSchool(QObject* owner, QObject* parent);
    explicit WebApiSchool(QObject* parent = nullptr);

    // The application object's host-list loader: getNetworkList("2") through a service
    // that lives as long as its request, the reply handed to applyNetworkHostList().
    static void loadNetworkHosts(AppGlobal* app);

    // Read with SchoolNetworkListResult.
    LNHttpRequest* getNetworkList(const QString& platform, const LNHttpCallback& callback);
    // Only "version_code" (no token, no platform). Read with WAPIUpdateCheckResult.
    LNHttpRequest* checkVersion(const QString& versionCode, const LNHttpCallback& callback);
    // No fields. Read with WebApiSchoolVersionResult.
    LNHttpRequest* getSchoolVersion(const LNHttpCallback& callback);
    // Read with ClassGangQianBiResult.
    LNHttpRequest* checkQianbi(const QString& platform, const QString& uuid, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* sendFeed(const QString& platform, const QString& content, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* reportLog(const QString& platform, const QString& content, const LNHttpCallback& callback);

private:
    QString m_strGetNetworkListUrl;
    QString m_strCheckVersionUrl;
    QString m_strGetSchoolVersionUrl;
    QString m_strCheckQianbiUrl;
    QString m_strSendFeedUrl;
    QString m_strReportLogUrl;
};
