/*
 * Wraps the off-school category endpoints for three groupings (chuji, primary, xingkai) and the
 * qimeng list, all on the V2 prefix. Each method posts a parameter object holding the token and
 * platform to its fixed URL, adding cate_id for the category_info calls and type for
 * getChujiCategory. It returns the request made by postParam with the callback attached. No call
 * here checks its arguments, so empty strings are sent as they are.
 */
#include "webapi/WebApiCommon.h"

#include "LNTools/LNJsonParam.h"

// The URLs are fixed at construction; each category and category_info pair shares one path prefix.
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
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    // type is inserted as the given string, not through insertInt.
    param.insert(QStringLiteral("type"), type);
    return postParam(m_strGetChujiCategoryUrl, param, callback);
}

LNHttpRequest* WebApiCommon::getChujiCategoryInfo(
    const QString& platform, const QString& cateId, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    // cateId is sent unchanged under the key cate_id.
    param.insert(QStringLiteral("cate_id"), cateId);
    return postParam(m_strGetChujiCategoryInfoUrl, param, callback);
}

LNHttpRequest* WebApiCommon::getPrimaryCategory(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetPrimaryCategoryUrl, param, callback);
}

LNHttpRequest* WebApiCommon::getPrimaryCategoryInfo(
    const QString& platform, const QString& cateId, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("cate_id"), cateId);
    return postParam(m_strGetPrimaryCategoryInfoUrl, param, callback);
}

LNHttpRequest* WebApiCommon::getXingkaiCategory(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetXingkaiCategoryUrl, param, callback);
}

LNHttpRequest* WebApiCommon::getXingkaiCategoryInfo(
    const QString& platform, const QString& cateId, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    param.insert(QStringLiteral("cate_id"), cateId);
    return postParam(m_strGetXingkaiCategoryInfoUrl, param, callback);
}

LNHttpRequest* WebApiCommon::getQimengList(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetQimengListUrl, param, callback);
}
