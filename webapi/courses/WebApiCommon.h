#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Catalogues of the beginner, regular-script, running-script and enlightenment courses.
// Every reply is read as a plain LNJsonResult and mapped with LNJson::fromJson.
class WebApiCommon : public WebApiBase
{
    Q_OBJECT
public:
    WebApiCommon(QObject* owner, QObject* parent);
    explicit WebApiCommon(QObject* parent = nullptr);

    // Beginner course categories of one level.
    LNHttpRequest* getChujiCategory(const QString& platform, const QString& type, const LNHttpCallback& callback);
    // Content of one beginner course category.
    LNHttpRequest* getChujiCategoryInfo(const QString& platform, const QString& cateId, const LNHttpCallback& callback);
    // Regular-script categories.
    LNHttpRequest* getPrimaryCategory(const QString& platform, const LNHttpCallback& callback);
    // Content of one regular-script category.
    LNHttpRequest* getPrimaryCategoryInfo(
        const QString& platform, const QString& cateId, const LNHttpCallback& callback);
    // Running-script categories.
    LNHttpRequest* getXingkaiCategory(const QString& platform, const LNHttpCallback& callback);
    // Content of one running-script category.
    LNHttpRequest* getXingkaiCategoryInfo(
        const QString& platform, const QString& cateId, const LNHttpCallback& callback);
    // Lessons of the enlightenment course.
    LNHttpRequest* getQimengList(const QString& platform, const LNHttpCallback& callback);

private:
    QString m_strGetChujiCategoryUrl;
    QString m_strGetChujiCategoryInfoUrl;
    QString m_strGetPrimaryCategoryUrl;
    QString m_strGetPrimaryCategoryInfoUrl;
    QString m_strGetXingkaiCategoryUrl;
    QString m_strGetXingkaiCategoryInfoUrl;
    QString m_strGetQimengListUrl;
};
