#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// The teacher's classes: create, list, count, members, grades, delete.
class WebApiClass : public WebApiBase
{
    Q_OBJECT
public:
    // Empty token: the signed-in user's; empty platform: "1".
    struct CreateClassParams
    {
        QString token;
        QString platform;
        QString nickname;
        QString banji_name;
    };
    struct ClassMemberListParams
    {
        QString token;
        QString platform;
        QString bid;
        QString page;
        QString page_size;
    };

    WebApiClass(QObject* owner, QObject* parent);
    explicit WebApiClass(QObject* parent = nullptr);

    // Null params send nothing and return null. Read with WebApiCreateClassResult.
    LNHttpRequest* createClass(const CreateClassParams* params, const LNHttpCallback& callback);
    // Read with WebApiClassCountResult.
    LNHttpRequest* getClassCount(const QString& platform, const LNHttpCallback& callback);
    // Read with WebApiClassListResult.
    LNHttpRequest* getClassList(int platform, int type, const LNHttpCallback& callback);
    // Empty platform: "1". Read with WebApiClassMemberCountResult.
    LNHttpRequest* getClassMemberCount(const QString& platform, int bid, const LNHttpCallback& callback);
    // Read with WebApiGradeListResult.
    LNHttpRequest* getGradeList(const QString& platform, const LNHttpCallback& callback);
    // Read with WebApiInternalClassListResult.
    LNHttpRequest* getInternalClassList(const QString& platform, const LNHttpCallback& callback);
    // Null params send nothing and return null. Read with WebApiClassMemberListResult.
    LNHttpRequest* getClassMemberList(const ClassMemberListParams* params, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* deleteClass(const QString& platform, int bid, const LNHttpCallback& callback);

private:
    QString m_strCreateClassUrl;
    QString m_strClassCountUrl;
    QString m_strClassListUrl;
    QString m_strClassMemberCountUrl;
    QString m_strGradeListUrl;
    QString m_strInternalClassListUrl;
    QString m_strClassMemberListUrl;
    QString m_strDeleteClassUrl;
};
