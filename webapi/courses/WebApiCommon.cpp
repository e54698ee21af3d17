/*
 * Posts the catalogue requests for the courses. The constructor resolves all seven endpoint URLs
 * once under kPrefixPcV2. Each method starts a form with tokenAndPlatform(platform), adds at most
 * one field (type or cate_id), and posts it to its URL with the caller's callback, returning the
 * request.
 */
#include "webapi/courses/WebApiCommon.h"

#include "webapi/base/WebApiForm.h"

WebApiCommon::WebApiCommon(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetChujiCategoryUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/chuji/category")))
    , m_strGetChujiCategoryInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/chuji/category_info")))
    , m_strGetPrimaryCategoryUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/primary/category")))
    , m_strGetPrimaryCategoryInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/primary/category_info")))
    , m_strGetXingkaiCategoryUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/xingkai/category")))
    , m_strGetXingkaiCategoryInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/xingkai/category_info")))
    , m_strGetQimengListUrl(apiUrl(kPrefixPcV2, QStringLiteral("offschool/qimeng/list")))
{ }

// Delegates with a null owner.
WebApiCommon::WebApiCommon(QObject* parent)
    : WebApiCommon(nullptr, parent)
{ }

LNHttpRequest* WebApiCommon::getChujiCategory(
    const QString& platform, const QString& type, const LNHttpCallback& callback)
{
    // type is forwarded as given text. This is the only category-list request that sends a field
    // besides token and platform.
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("type"), type)
        .post(this, m_strGetChujiCategoryUrl, callback);
}

LNHttpRequest* WebApiCommon::getChujiCategoryInfo(
    const QString& platform, const QString& cateId, const LNHttpCallback& callback)
{
    // cateId goes out as "cate_id". The three category-info methods differ only in the URL they
    // post to.
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("cate_id"), cateId)
        .post(this, m_strGetChujiCategoryInfoUrl, callback);
}

LNHttpRequest* WebApiCommon::getPrimaryCategory(const QString& platform, const LNHttpCallback& callback)
{
    // Sends only token and platform; the regular-script list takes no filter, unlike the beginner
    // list.
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetPrimaryCategoryUrl, callback);
}

LNHttpRequest* WebApiCommon::getPrimaryCategoryInfo(
    const QString& platform, const QString& cateId, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("cate_id"), cateId)
        .post(this, m_strGetPrimaryCategoryInfoUrl, callback);
}

LNHttpRequest* WebApiCommon::getXingkaiCategory(const QString& platform, const LNHttpCallback& callback)
{
    // Same bare form as getPrimaryCategory, posted to the running-script URL.
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetXingkaiCategoryUrl, callback);
}

LNHttpRequest* WebApiCommon::getXingkaiCategoryInfo(
    const QString& platform, const QString& cateId, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform)
        .add(QStringLiteral("cate_id"), cateId)
        .post(this, m_strGetXingkaiCategoryInfoUrl, callback);
}

LNHttpRequest* WebApiCommon::getQimengList(const QString& platform, const LNHttpCallback& callback)
{
    // The enlightenment lesson list is also fetched with only token and platform.
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGetQimengListUrl, callback);
}
