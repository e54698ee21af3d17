#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Famous copybooks.
class WebApiMingtie : public WebApiBase
{
    Q_OBJECT
public:
    WebApiMingtie(QObject* owner, QObject* parent);
    explicit WebApiMingtie(QObject* parent = nullptr);

    // Empty token: the signed-in user's. Read with WebApiMingtieZTListResult.
    LNHttpRequest* getZuopinList(
        const QString& token, const QString& platform, const QString& zitiCode, const LNHttpCallback& callback);

private:
    QString m_strGetZuopinListUrl;
};
