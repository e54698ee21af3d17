/*
 * Wraps the material-related server endpoints. The constructor builds every endpoint URL once from
 * a version prefix and a path. Each request method fills an LNJsonParam with its fields, passes it
 * to postParam and returns the request object it gets back. Methods that take a parameter struct
 * return nullptr without sending when the struct is null, while the string and int based methods
 * always post. Struct-based calls go through insertPlatform with the caller's value and a literal,
 * while the others insert platform "2" directly.
 */
#include "webapi/WebApiMaterials.h"

#include "LNTools/LNJsonParam.h"

// The URLs are built in the initialiser list, so they stay fixed for the object's life. Most use
// kPrefixPcV1; the three yingbi category paths and soft/exit use kPrefixPcV2, while
// yingbi/fanzi/list stays on V1.
WebApiMaterials::WebApiMaterials(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strGetMaterialListUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/list")))
    , m_strGetLessonAudioUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/lesson/audio")))
    , m_strGetCharacterEnjoyUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/character/enjoy")))
    , m_strSearchCharacterUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/character/search")))
    , m_strGetCharacterSearchHistoryUrl(apiUrl(kPrefixPcV1, QStringLiteral("material/character/search/history")))
    , m_strGetJiegouListUrl(apiUrl(kPrefixPcV1, QStringLiteral("guanchafenxi/jiegou/list")))
    , m_strGetShengziListUrl(apiUrl(kPrefixPcV1, QStringLiteral("guanchafenxi/shengzi/list")))
    , m_strGetYingbiHighCateUrl(apiUrl(kPrefixPcV2, QStringLiteral("yingbi/high_cate")))
    , m_strGetYingbiMiddleCateInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("yingbi/middle_cate_info")))
    , m_strGetYingbiHighCateInfoUrl(apiUrl(kPrefixPcV2, QStringLiteral("yingbi/high_cate_info")))
    , m_strGetYingbiFanziListUrl(apiUrl(kPrefixPcV1, QStringLiteral("yingbi/fanzi/list")))
    , m_strSoftExitUrl(apiUrl(kPrefixPcV2, QStringLiteral("soft/exit")))
{ }

// Delegates with a null owner, so only the Qt parent is set.
WebApiMaterials::WebApiMaterials(QObject* parent)
    : WebApiMaterials(nullptr, parent)
{ }

// Posts an empty parameter object: no token or platform is added for this endpoint.
LNHttpRequest* WebApiMaterials::getMaterialList(const LNHttpCallback& callback)
{
    LNJsonParam param;
    return postParam(m_strGetMaterialListUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getLessonAudio(const LessonAudioParams* params, const LNHttpCallback& callback)
{
    // A null params stops before any request is made, so callers must treat a nullptr return as
    // "not sent".
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    // The platform comes from the struct through insertPlatform, with "1" passed as the literal
    // for this endpoint.
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("lesson_code"), params->lesson_code);
    param.insert(QStringLiteral("material_id"), params->material_id);
    return postParam(m_strGetLessonAudioUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getCharacterEnjoy(const CharacterParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("character"), params->character);
    return postParam(m_strGetCharacterEnjoyUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::searchCharacter(const SearchCharacterParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("character"), params->character);
    // Sends material_id as well as the character, unlike getCharacterEnjoy, which sends only the
    // character.
    param.insert(QStringLiteral("material_id"), params->material_id);
    return postParam(m_strSearchCharacterUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getCharacterSearchHistory(
    const SearchHistoryParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("material_id"), params->material_id);
    return postParam(m_strGetCharacterSearchHistoryUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getJiegouList(const QString& lessonCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    // The one-argument insertToken takes no token from the caller, unlike the struct-based
    // methods, which pass params->token.
    insertToken(param);
    // The platform is fixed to "2" here, whatever the caller may have set elsewhere.
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    param.insert(QStringLiteral("lesson_code"), lessonCode);
    return postParam(m_strGetJiegouListUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getShengziList(
    const QString& lessonCode, const QString& jiegouCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    param.insert(QStringLiteral("lesson_code"), lessonCode);
    // Sends jiegou_code next to lesson_code; this is the only request in this class that carries
    // both.
    param.insert(QStringLiteral("jiegou_code"), jiegouCode);
    return postParam(m_strGetShengziListUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getYingbiHighCate(int yingbiId, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    // yingbiId goes through insertInt rather than param.insert, and it is the only integer field
    // set in this class.
    insertInt(param, QStringLiteral("yingbi_id"), yingbiId);
    return postParam(m_strGetYingbiHighCateUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getYingbiMiddleCateInfo(const QString& fanziCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    param.insert(QStringLiteral("fanzi_code"), fanziCode);
    // getYingbiMiddleCateInfo, getYingbiHighCateInfo and getYingbiFanziList build the same body
    // around fanzi_code and differ only in the URL they post to.
    return postParam(m_strGetYingbiMiddleCateInfoUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getYingbiHighCateInfo(const QString& fanziCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    param.insert(QStringLiteral("fanzi_code"), fanziCode);
    return postParam(m_strGetYingbiHighCateInfoUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::getYingbiFanziList(const QString& fanziCode, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    param.insert(QStringLiteral("platform"), QStringLiteral("2"));
    param.insert(QStringLiteral("fanzi_code"), fanziCode);
    return postParam(m_strGetYingbiFanziListUrl, param, callback);
}

LNHttpRequest* WebApiMaterials::softExit(const SoftExitParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    // softExit passes "2" as the platform literal, where the other struct-based calls pass "1". It
    // sends only token and platform.
    insertPlatform(param, params->platform, QStringLiteral("2"));
    return postParam(m_strSoftExitUrl, param, callback);
}
