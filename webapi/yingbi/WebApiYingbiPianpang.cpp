/*
 * Builds the radical-list request under the PC v1 prefix and posts platform, an explicit token and
 * pianpang_code to it.
 */
#include "webapi/yingbi/WebApiYingbiPianpang.h"

#include "webapi/base/WebApiForm.h"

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
    // An empty QString fills the second argument so that the caller's token can be passed as the
    // third.
    return WebApiForm::tokenAndPlatform(platform, QString(), token)
        .add(QStringLiteral("pianpang_code"), pianpangCode)
        .post(this, m_strGetPianpangListUrl, callback);
}
