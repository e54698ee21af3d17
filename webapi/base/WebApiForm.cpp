/*
 * Collects a call's fields in an LNJsonParam through chained adds. The constructor adds "token"
 * and "platform" first. post() hands the fields to the service's postParam().
 */
#include "webapi/base/WebApiForm.h"

#include "webapi/base/WebApiBase.h"

WebApiForm::WebApiForm(const QString& platform, const QString& fallback, const QString& token)
{
    addToken(token);
    addPlatform(platform, fallback);
}

WebApiForm& WebApiForm::add(const QString& key, const QString& value)
{
    m_param.insert(key, value);
    return *this;
}

WebApiForm& WebApiForm::addInt(const QString& key, qint64 value)
{
    return add(key, QString::number(value));
}

WebApiForm& WebApiForm::addToken(const QString& explicitToken)
{
    // The token rule lives in WebApiBase::tokenFor(), so forms and services resolve it the same
    // way.
    return add(QStringLiteral("token"), WebApiBase::tokenFor(explicitToken));
}

WebApiForm& WebApiForm::addPlatform(const QString& platform, const QString& fallback)
{
    return add(QStringLiteral("platform"), WebApiBase::platformOr(platform, fallback));
}

LNHttpRequest* WebApiForm::post(WebApiBase* service, const QString& url, const LNHttpCallback& callback)
{
    return service->postParam(url, m_param, callback);
}
