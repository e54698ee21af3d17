/*
 * Wraps the class-management endpoints of the web API. Each method builds an LNJsonParam with the
 * token and platform, adds its own fields, and posts it to a URL fixed at construction, passing
 * the callback on and returning postParam's request. Methods taking a params struct read the token
 * from it and return nullptr when the struct is null; the others call insertToken without a value.
 * getClassList alone sends the platform as an int through insertInt.
 */
#include "webapi/WebApiClass.h"

#include "LNTools/LNJsonParam.h"

// Every URL is built once here; createClass uses the V2 prefix and all others V1.
WebApiClass::WebApiClass(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strCreateClassUrl(apiUrl(kPrefixPcV2, QStringLiteral("class/offschool/create")))
    , m_strClassCountUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/count")))
    , m_strClassListUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/list")))
    , m_strClassMemberCountUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/member/count")))
    , m_strGradeListUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/grade/list")))
    , m_strInternalClassListUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/class/list")))
    , m_strClassMemberListUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/member/list")))
    , m_strDeleteClassUrl(apiUrl(kPrefixPcV1, QStringLiteral("class/delete")))
{ }

// Delegates with a null owner.
WebApiClass::WebApiClass(QObject* parent)
    : WebApiClass(nullptr, parent)
{ }

LNHttpRequest* WebApiClass::createClass(const CreateClassParams* params, const LNHttpCallback& callback)
{
    // No request is made, and the callback is never invoked.
    if (!params)
        return nullptr;
    LNJsonParam param;
    // The token comes from the params rather than the one-argument insertToken used by the other
    // calls.
    insertToken(param, params->token);
    // Like getClassMemberCount and getClassMemberList, this call passes "1" as the third
    // insertPlatform argument; the remaining string-platform calls pass none.
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("nickname"), params->nickname);
    param.insert(QStringLiteral("banji_name"), params->banji_name);
    return postParam(m_strCreateClassUrl, param, callback);
}

LNHttpRequest* WebApiClass::getClassCount(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strClassCountUrl, param, callback);
}

LNHttpRequest* WebApiClass::getClassList(int platform, int type, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    // Both platform and type go out as ints, unlike the string platform of the other calls.
    insertInt(param, QStringLiteral("platform"), platform);
    insertInt(param, QStringLiteral("type"), type);
    return postParam(m_strClassListUrl, param, callback);
}

LNHttpRequest* WebApiClass::getClassMemberCount(const QString& platform, int bid, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform, QStringLiteral("1"));
    insertInt(param, QStringLiteral("bid"), bid);
    return postParam(m_strClassMemberCountUrl, param, callback);
}

LNHttpRequest* WebApiClass::getGradeList(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGradeListUrl, param, callback);
}

LNHttpRequest* WebApiClass::getInternalClassList(const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strInternalClassListUrl, param, callback);
}

LNHttpRequest* WebApiClass::getClassMemberList(const ClassMemberListParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    // bid, page and page_size pass straight from the params with no range check.
    param.insert(QStringLiteral("bid"), params->bid);
    param.insert(QStringLiteral("page"), params->page);
    param.insert(QStringLiteral("page_size"), params->page_size);
    return postParam(m_strClassMemberListUrl, param, callback);
}

LNHttpRequest* WebApiClass::deleteClass(const QString& platform, int bid, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    insertInt(param, QStringLiteral("bid"), bid);
    return postParam(m_strDeleteClassUrl, param, callback);
}
