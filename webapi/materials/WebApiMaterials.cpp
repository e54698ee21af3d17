/*
 * Builds the form posts for the textbook material calls. The constructor resolves every endpoint
 * URL once, under the v1 or v2 prefix for each call. Each method fills a WebApiForm and posts it
 * to its stored URL with the caller's callback, then returns the request. Calls that take a params
 * pointer return nullptr without sending when the pointer is null; the others go straight to post.
 */
#include "webapi/materials/WebApiMaterials.h"

#include "webapi/base/WebApiForm.h"

// The owner is passed to WebApiBase untouched and only the URLs are set here, so adding a call
// means adding a member and its initializer.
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

WebApiMaterials::WebApiMaterials(QObject* parent)
    : WebApiMaterials(nullptr, parent)
{ }

// No fields are added here, unlike the tokenAndPlatform calls.
LNHttpRequest* WebApiMaterials::getMaterialList(const LNHttpCallback& callback)
{
    return WebApiForm().post(this, m_strGetMaterialListUrl, callback);
}

LNHttpRequest* WebApiMaterials::getLessonAudio(const LessonAudioParams* params, const LNHttpCallback& callback)
{
    // A null params pointer sends nothing, so callers must check for nullptr before using the
    // request.
    if (!params)
        return nullptr;
    // Token and platform come from the record, and the call's own fields are appended after them.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("lesson_code"), params->lesson_code)
        .add(QStringLiteral("material_id"), params->material_id)
        .post(this, m_strGetLessonAudioUrl, callback);
}

// Sends only the character beside the token and platform.
LNHttpRequest* WebApiMaterials::getCharacterEnjoy(const CharacterParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("character"), params->character)
        .post(this, m_strGetCharacterEnjoyUrl, callback);
}

LNHttpRequest* WebApiMaterials::searchCharacter(const SearchCharacterParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // Same shape as getLessonAudio, with the searched character sent beside the material id.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("character"), params->character)
        .add(QStringLiteral("material_id"), params->material_id)
        .post(this, m_strSearchCharacterUrl, callback);
}

LNHttpRequest* WebApiMaterials::getCharacterSearchHistory(
    const SearchHistoryParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("material_id"), params->material_id)
        .post(this, m_strGetCharacterSearchHistoryUrl, callback);
}

// The lesson-keyed calls take plain arguments instead of a record, so the caller cannot supply the
// token or platform; "2" is sent as the platform.
LNHttpRequest* WebApiMaterials::getJiegouList(const QString& lessonCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .add(QStringLiteral("lesson_code"), lessonCode)
        .post(this, m_strGetJiegouListUrl, callback);
}

LNHttpRequest* WebApiMaterials::getShengziList(
    const QString& lessonCode, const QString& jiegouCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .add(QStringLiteral("lesson_code"), lessonCode)
        .add(QStringLiteral("jiegou_code"), jiegouCode)
        .post(this, m_strGetShengziListUrl, callback);
}

// yingbi_id goes through addInt, so the form writes the integer and the caller does not convert
// it.
LNHttpRequest* WebApiMaterials::getYingbiHighCate(int yingbiId, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .addInt(QStringLiteral("yingbi_id"), yingbiId)
        .post(this, m_strGetYingbiHighCateUrl, callback);
}

// This call and the two below send the same single fanzi_code field and differ only in their
// endpoint URL.
LNHttpRequest* WebApiMaterials::getYingbiMiddleCateInfo(const QString& fanziCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .add(QStringLiteral("fanzi_code"), fanziCode)
        .post(this, m_strGetYingbiMiddleCateInfoUrl, callback);
}

LNHttpRequest* WebApiMaterials::getYingbiHighCateInfo(const QString& fanziCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .add(QStringLiteral("fanzi_code"), fanziCode)
        .post(this, m_strGetYingbiHighCateInfoUrl, callback);
}

LNHttpRequest* WebApiMaterials::getYingbiFanziList(const QString& fanziCode, const LNHttpCallback& callback)
{
    return WebApiForm::tokenAndPlatform(QStringLiteral("2"))
        .add(QStringLiteral("fanzi_code"), fanziCode)
        .post(this, m_strGetYingbiFanziListUrl, callback);
}

// Sends no field beyond the record's token and platform.
LNHttpRequest* WebApiMaterials::softExit(const SoftExitParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("2")).post(this, m_strSoftExitUrl, callback);
}
