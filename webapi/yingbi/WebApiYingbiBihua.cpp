/*
 * Builds the two hard-pen stroke requests under the PC v2 prefix. Each takes a caller-chosen
 * platform and a bihua_code and posts them with the token to its own endpoint.
 */
#include "webapi/yingbi/WebApiYingbiBihua.h"

#include "webapi/base/WebApiForm.h"

WebApiYingbiBihua::WebApiYingbiBihua(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetJbbhUrl(apiUrl(kPrefixPcV2, QStringLiteral("bihua/jbbh")))
    , m_strGetFhbhUrl(apiUrl(kPrefixPcV2, QStringLiteral("bihua/fhbh")))
{ }

WebApiYingbiBihua::WebApiYingbiBihua(QObject* parent)
    : WebApiYingbiBihua(nullptr, parent)
{ }

// getJbbh and getFhbh send an identical form. Only the stored URL tells basic strokes from
// compound strokes.
LNHttpRequest* WebApiYingbiBihua::getJbbh(
    const QString& platform, const QString& bihuaCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("bihua_code"), bihuaCode)
        .post(this, m_strGetJbbhUrl, callback);
}

LNHttpRequest* WebApiYingbiBihua::getFhbh(
    const QString& platform, const QString& bihuaCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("bihua_code"), bihuaCode)
        .post(this, m_strGetFhbhUrl, callback);
}
