#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Textbook lessons: catalogues, character groups, structure analysis, lesson audio,
// character search and appreciation, and the exit notice of the client.
class WebApiMaterials : public WebApiBase
{
    Q_OBJECT
public:
    // Records: empty token = the signed-in user's; empty platform = "1" ("2" for softExit).
    struct LessonAudioParams
    {
        QString token;
        QString platform;
        QString lesson_code;
        QString material_id;
    };
    struct CharacterParams
    {
        QString token;
        QString platform;
        QString character;
    };
    struct SearchCharacterParams
    {
        QString token;
        QString platform;
        QString character;
        QString material_id;
    };
    struct SearchHistoryParams
    {
        QString token;
        QString platform;
        QString material_id;
    };
    struct SoftExitParams
    {
        QString token;
        QString platform;
    };

    WebApiMaterials(QObject* owner, QObject* parent);
    explicit WebApiMaterials(QObject* parent = nullptr);

    // No fields. Read with MaterialListResult.
    LNHttpRequest* getMaterialList(const LNHttpCallback& callback);
    // Read with LessonAudioResult.
    LNHttpRequest* getLessonAudio(const LessonAudioParams* params, const LNHttpCallback& callback);
    // Read with CharacterEnjoyResult.
    LNHttpRequest* getCharacterEnjoy(const CharacterParams* params, const LNHttpCallback& callback);
    // Read with MaterialCourseListResult (one record or a list of them).
    LNHttpRequest* searchCharacter(const SearchCharacterParams* params, const LNHttpCallback& callback);
    // Read with CharacterSearchHistoryResult.
    LNHttpRequest* getCharacterSearchHistory(const SearchHistoryParams* params, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiZTJGResult.
    LNHttpRequest* getJiegouList(const QString& lessonCode, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiZTJGSZResult.
    LNHttpRequest* getShengziList(const QString& lessonCode, const QString& jiegouCode, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiKWMLResult or WebApiKWML2Result.
    LNHttpRequest* getYingbiHighCate(int yingbiId, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiKWFZ2Result.
    LNHttpRequest* getYingbiMiddleCateInfo(const QString& fanziCode, const LNHttpCallback& callback);
    // Platform "2". Read with a plain LNJsonResult.
    LNHttpRequest* getYingbiHighCateInfo(const QString& fanziCode, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiKWFZResult.
    LNHttpRequest* getYingbiFanziList(const QString& fanziCode, const LNHttpCallback& callback);
    // Empty platform: "2". Read with a plain LNJsonResult.
    LNHttpRequest* softExit(const SoftExitParams* params, const LNHttpCallback& callback);

private:
    QString m_strGetMaterialListUrl;
    QString m_strGetLessonAudioUrl;
    QString m_strGetCharacterEnjoyUrl;
    QString m_strSearchCharacterUrl;
    QString m_strGetCharacterSearchHistoryUrl;
    QString m_strGetJiegouListUrl;
    QString m_strGetShengziListUrl;
    QString m_strGetYingbiHighCateUrl;
    QString m_strGetYingbiMiddleCateInfoUrl;
    QString m_strGetYingbiHighCateInfoUrl;
    QString m_strGetYingbiFanziListUrl;
    QString m_strSoftExitUrl;
};
