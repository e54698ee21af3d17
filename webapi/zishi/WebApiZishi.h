/*
 * Declares the writing-posture request builder. Its three endpoint URLs are fixed at construction
 * and paired with the result class that reads each reply.
 */
#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Writing posture: types, sub-types and training sections.
class WebApiZishi : public WebApiBase
{
    Q_OBJECT
public:
    WebApiZishi(QObject* owner, QObject* parent);
    explicit WebApiZishi(QObject* parent = nullptr);

    // Read with WebApiZishiListResult.
    LNHttpRequest* getZishiList(const QString& platform, const LNHttpCallback& callback);
    // Read with WebApiZishiCatalogListResult.
    LNHttpRequest* getZishiCatalogList(
        const QString& platform, const QString& zishiCode, const LNHttpCallback& callback);
    // Read with WebApiZishiSectionListResult.
    LNHttpRequest* getZishiSectionList(
        const QString& platform, const QString& subZishiCode, const LNHttpCallback& callback);

private:
    // The three URLs are set once in the constructor and reused by every request.
    QString m_strGetZishiListUrl;
    QString m_strGetZishiCatalogListUrl;
    QString m_strGetZishiSectionListUrl;
};
