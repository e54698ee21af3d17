#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// The homework of the teacher's classes: assign, list, check, remark, delete.
class WebApiTeacher : public WebApiBase
{
    Q_OBJECT
public:
    // For all records: empty token = the signed-in user's; empty platform = "1".
    struct AssignHomeworkParams
    {
        QString token;
        QString platform;
        QString material_id;
        QString bid;
        QString type;
        QString title;
        QString remark;
        QString lesson_code;
        QString start_time;
        QString end_time;
    };
    struct HomeworkListParams
    {
        QString token;
        QString platform;
        QString bid;
        QString page;
        QString page_size;
    };
    struct HomeworkCheckListParams
    {
        QString token;
        QString platform;
        QString work_id;
        QString page;
        QString page_size;
    };
    struct RemarkHomeworkParams
    {
        QString token;
        QString platform;
        QString work_id;
        QString sid;
        QString remark;
        QString star;
    };

    WebApiTeacher(QObject* owner, QObject* parent);
    explicit WebApiTeacher(QObject* parent = nullptr);

    // Null params send nothing and return null. Read with WebApiHomeworkerResult.
    LNHttpRequest* assignHomework(const AssignHomeworkParams* params, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult.
    LNHttpRequest* deleteHomework(const QString& platform, int workId, const LNHttpCallback& callback);
    // Read with WebApiHomeworkerListResult.
    LNHttpRequest* getHomeworkList(const HomeworkListParams* params, const LNHttpCallback& callback);
    // Read with WebApiHomeworkerCheckListResult.
    LNHttpRequest* getHomeworkCheckList(const HomeworkCheckListParams* params, const LNHttpCallback& callback);
    // Read with a plain LNJsonResult (its "time" is the review time).
    LNHttpRequest* remarkHomework(const RemarkHomeworkParams* params, const LNHttpCallback& callback);
    // Empty platform: "1". Read with WebApiHomeworkerDetailResult.
    LNHttpRequest* getStudentHomeworkDetail(
        const QString& platform, int workId, int sid, const LNHttpCallback& callback);

private:
    QString m_strAssignUrl;
    QString m_strDeleteUrl;
    QString m_strListUrl;
    QString m_strCheckUrl;
    QString m_strRemarkUrl;
    QString m_strDetailUrl;
};
