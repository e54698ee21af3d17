#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// The recited classics: the classics, their catalogues and their sections.
class WebApiGuoxuejingdian : public WebApiBase
{
    Q_OBJECT
public:
    WebApiGuoxuejingdian(QObject* owner, QObject* parent);
    explicit WebApiGuoxuejingdian(QObject* parent = nullptr);

    // Read with GuoxuejingdianResult.
    LNHttpRequest* getGuoxueList(const QString& platform, const LNHttpCallback& callback);
    // Read with GuoxuejingdianCatalogResult.
    LNHttpRequest* getGuoxueCatalogList(int guoxueId, const QString& platform, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiGuoxuejingdianMLResult.
    LNHttpRequest* getGuoxueOffschoolCatalogList(int guoxueId, const LNHttpCallback& callback);
    // Platform "2". Read with WebApiGuoxuejingdianZJResult.
    LNHttpRequest* getGuoxueSentenceList(int guoxueId, int classType, const LNHttpCallback& callback);

private:
    QString m_strGetGuoxueListUrl;
    QString m_strGetGuoxueCatalogListUrl;
    QString m_strGetGuoxueOffschoolCatalogListUrl;
    QString m_strGetGuoxueSentenceListUrl;
};
