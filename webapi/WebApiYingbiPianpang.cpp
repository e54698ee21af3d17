/*
 * Client for the hard-pen pianpang list endpoint under the PC v1 prefix. Its single request posts
 * a caller-given token, the platform and a pianpang code, and returns the request from postParam.
 */
#include "webapi/WebApiYingbiPianpang.h"

#include "LNTools/LNJsonParam.h"

WebApiYingbiPianpang::WebApiYingbiPianpang(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetPianpangListUrl(apiUrl(kPrefixPcV1, QStringLiteral("yingbi/pianpang/list")))
{ }

WebApiYingbiPianpang::WebApiYingbiPianpang(QObject* parent)
    : WebApiYingbiPianpang(nullptr, parent)
{ }

LNHttpRequest* WebApiYingbiPianpang::getPianpangList(
    const QString& token, const QString& platform, const QString& pianpangCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    // The token comes from the caller, unlike the no-argument insertToken used by the other
    // clients.
    insertToken(param, token);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("pianpang_code"), pianpangCode);
    return postParam(m_strGetPianpangListUrl, param, callback);
}
