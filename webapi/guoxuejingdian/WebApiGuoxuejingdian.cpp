/*
 * Posts the requests for the recited classics: the list, one classic's catalogue, its off-school
 * catalogue and its sentences. The constructor resolves the four URLs once, the first two under
 * kPrefixPcV1 and the off-school ones under kPrefixPcV2. Each method builds a token-and-platform
 * form, adds guoxue_id, plus class_type for the sentence list, as numbers, and posts it with the
 * caller's callback.
 */
#include "webapi/guoxuejingdian/WebApiGuoxuejingdian.h"

#include "webapi/base/WebApiForm.h"

WebApiGuoxuejingdian::WebApiGuoxuejingdian(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetGuoxueListUrl(apiUrl(kPrefixPcV1, QStringLiteral("guoxuejingdian/list")))
    , m_strGetGuoxueCatalogListUrl(apiUrl(kPrefixPcV1, QStringLiteral("guoxuejingdian/catalog/list")))
    , m_strGetGuoxueOffschoolCatalogListUrl(
          apiUrl(kPrefixPcV2, QStringLiteral("guoxuejingdian/offschool/catalog/list")))
    , m_strGetGuoxueSentenceListUrl(apiUrl(kPrefixPcV2, QStringLiteral("guoxuejingdian/offschool/sentence/list")))
{ }

// Delegates with a null owner.
WebApiGuoxuejingdian::WebApiGuoxuejingdian(QObject* parent)
    : WebApiGuoxuejingdian(nullptr, parent)
{ }

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueList(const QString& platform, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetGuoxueListUrl, callback);
}

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueCatalogList(
    int guoxueId, const QString& platform, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .addInt(QStringLiteral("guoxue_id"), guoxueId)
        .post(this, m_strGetGuoxueCatalogListUrl, callback);
}

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueOffschoolCatalogList(int guoxueId, const LNHttpCallback& callback)
{
    // The off-school requests fix the platform to "2" instead of taking it from the caller.
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .addInt(QStringLiteral("guoxue_id"), guoxueId)
        .post(this, m_strGetGuoxueOffschoolCatalogListUrl, callback);
}

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueSentenceList(int guoxueId, int classType, const LNHttpCallback& callback)
{
    // Only the sentence list sends class_type, added with addInt after guoxue_id.
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .addInt(QStringLiteral("guoxue_id"), guoxueId)
        .addInt(QStringLiteral("class_type"), classType)
        .post(this, m_strGetGuoxueSentenceListUrl, callback);
}
