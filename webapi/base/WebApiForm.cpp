#include "webapi/base/WebApiForm.h"

#include "webapi/base/WebApiBase.h"

WebApiForm::WebApiForm(const QString& platform, const QString& fallback, const QString& token)
{
    WebApiBase::insertToken(m_param, token);
    WebApiBase::insertPlatform(m_param, platform, fallback);
}

WebApiForm& WebApiForm::add(const QString& key, const QString& value)
{
    m_param.insert(key, value);
    return *this;
}

WebApiForm& WebApiForm::addInt(const QString& key, qint64 value)
{
    WebApiBase::insertInt(m_param, key, value);
    return *this;
}

LNHttpRequest* WebApiForm::post(WebApiBase* service, const QString& url, const LNHttpCallback& callback)
{
    return service->postParam(url, m_param, callback);
}
