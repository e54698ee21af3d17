/*
 * Builds every request URL once in the constructor and sends each class operation as a form POST.
 * Each call starts from WebApiForm::tokenAndPlatform, adds its own fields, and posts to its stored
 * URL with the caller's callback, returning the request object. Class creation uses the v2 PC
 * prefix; all the other calls use v1.
 */
#include "webapi/classes/WebApiClass.h"

#include "webapi/base/WebApiForm.h"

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

WebApiClass::WebApiClass(QObject* parent)
    : WebApiClass(nullptr, parent)
{ }

LNHttpRequest* WebApiClass::createClass(const CreateClassParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // Token and platform come from the params struct; the "1" argument is the fallback the header
    // gives for an empty platform.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("nickname"), params->nickname)
        .add(QStringLiteral("banji_name"), params->banji_name)
        .post(this, m_strCreateClassUrl, callback);
}

LNHttpRequest* WebApiClass::getClassCount(const QString& platform, const LNHttpCallback& callback)
{
    // No fallback platform is passed here, unlike createClass and getClassMemberCount.
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strClassCountUrl, callback);
}

LNHttpRequest* WebApiClass::getClassList(int platform, int type, const LNHttpCallback& callback)
{
    // This call's platform is an int; as decimal text it is never empty.
    return WebApiForm::tokenAndPlatform(QString::number(platform))
        .addInt(QStringLiteral("type"), type)
        .post(this, m_strClassListUrl, callback);
}

LNHttpRequest* WebApiClass::getClassMemberCount(const QString& platform, int bid, const LNHttpCallback& callback)
{
    // Here bid is an int, while ClassMemberListParams carries it as text, so the two calls take
    // the class id in different forms.
    return WebApiForm::tokenAndPlatform(platform, QStringLiteral("1"))
        .addInt(QStringLiteral("bid"), bid)
        .post(this, m_strClassMemberCountUrl, callback);
}

LNHttpRequest* WebApiClass::getGradeList(const QString& platform, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strGradeListUrl, callback);
}

LNHttpRequest* WebApiClass::getInternalClassList(const QString& platform, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(platform).post(this, m_strInternalClassListUrl, callback);
}

LNHttpRequest* WebApiClass::getClassMemberList(const ClassMemberListParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // page and page_size are sent as the caller's text, with no default or range check here.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("bid"), params->bid)
        .add(QStringLiteral("page"), params->page)
        .add(QStringLiteral("page_size"), params->page_size)
        .post(this, m_strClassMemberListUrl, callback);
}

LNHttpRequest* WebApiClass::deleteClass(const QString& platform, int bid, const LNHttpCallback& callback)
{
    // As with getClassCount, no fallback platform is passed.
    return WebApiForm::tokenAndPlatform(platform)
        .addInt(QStringLiteral("bid"), bid)
        .post(this, m_strDeleteClassUrl, callback);
}
