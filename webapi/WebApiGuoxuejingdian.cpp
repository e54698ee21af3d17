/*
 * Wraps the classics endpoints: the list and catalogue calls on the V1 prefix, the off-school
 * catalogue and sentence calls on V2. The two V1 calls pass the caller's platform through
 * insertPlatform. The two off-school calls send platform "2" as a plain string in its place. Every
 * call adds the token through insertToken.
 */
#include "webapi/WebApiGuoxuejingdian.h"

#include "LNTools/LNJsonParam.h"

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
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetGuoxueListUrl, param, callback);
}

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueCatalogList(
    int guoxueId, const QString& platform, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertInt(param, QStringLiteral("guoxue_id"), guoxueId);
    insertToken(param);
    insertPlatform(param, platform);
    return postParam(m_strGetGuoxueCatalogListUrl, param, callback);
}

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueOffschoolCatalogList(int guoxueId, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertInt(param, QStringLiteral("guoxue_id"), guoxueId);
    insertToken(param);
    // A fixed "2", not insertPlatform, so the caller cannot choose the platform of this request.
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    return postParam(m_strGetGuoxueOffschoolCatalogListUrl, param, callback);
}

LNHttpRequest* WebApiGuoxuejingdian::getGuoxueSentenceList(int guoxueId, int classType, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertInt(param, QStringLiteral("guoxue_id"), guoxueId);
    // class_type goes out as an int next to guoxue_id.
    insertInt(param, QStringLiteral("class_type"), classType);
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    return postParam(m_strGetGuoxueSentenceListUrl, param, callback);
}
