/*
 * Declares the hard-pen radical request builder, which resolves its single endpoint when it is
 * constructed.
 */
#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Hard-pen radicals.
class WebApiYingbiPianpang : public WebApiBase
{
    Q_OBJECT
public:
    WebApiYingbiPianpang(QObject* owner, QObject* parent);
    explicit WebApiYingbiPianpang(QObject* parent = nullptr);

    // Empty token: the signed-in user's. Read with WebApiYingbiBushouListResult.
    LNHttpRequest* getPianpangList(
        const QString& token, const QString& platform, const QString& pianpangCode, const LNHttpCallback& callback);

private:
    // Resolved once in the constructor and reused by every call.
    QString m_strGetPianpangListUrl;
};
