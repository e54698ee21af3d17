/*
 * Builds the single copybook-list call, whose URL is resolved under the v1 prefix at construction.
 */
#include "webapi/mingtie/WebApiMingtie.h"

#include "webapi/base/WebApiForm.h"

WebApiMingtie::WebApiMingtie(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetZuopinListUrl(apiUrl(kPrefixPcV1, QStringLiteral("mingjiamingtie/zuopin/list")))
{ }

WebApiMingtie::WebApiMingtie(QObject* parent)
    : WebApiMingtie(nullptr, parent)
{ }

LNHttpRequest* WebApiMingtie::getZuopinList(
    const QString& token, const QString& platform, const QString& zitiCode, const LNHttpCallback& callback)
{
    // Unlike the material calls, both platform and token are supplied by the caller here, and
    // ziti_code is the only field added.
    return WebApiForm::tokenAndPlatform(platform, QString(), token)
        .add(QStringLiteral("ziti_code"), zitiCode)
        .post(this, m_strGetZuopinListUrl, callback);
}
