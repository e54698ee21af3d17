/*
 * Builds and posts the form requests for the teacher's homework operations. The constructor
 * resolves each endpoint URL once through apiUrl: assign under kPrefixPcV2 and the rest under
 * kPrefixPcV1. Each method starts a form with tokenAndPlatform, adds its own fields, and posts it
 * to its stored URL with the caller's callback, returning the request that post gives back.
 * Methods taking a params pointer send nothing and return null when it is null.
 */
#include "webapi/classes/WebApiTeacher.h"

#include "webapi/base/WebApiForm.h"

WebApiTeacher::WebApiTeacher(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strAssignUrl(apiUrl(kPrefixPcV2, QStringLiteral("teacher/homework/offschool/assign")))
    , m_strDeleteUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/delete")))
    , m_strListUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/list")))
    , m_strCheckUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/check")))
    , m_strRemarkUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/remark")))
    , m_strDetailUrl(apiUrl(kPrefixPcV1, QStringLiteral("student/homework/detail")))
{ }

// Delegates with a null owner.
WebApiTeacher::WebApiTeacher(QObject* parent)
    : WebApiTeacher(nullptr, parent)
{ }

LNHttpRequest* WebApiTeacher::assignHomework(const AssignHomeworkParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // Token and platform come from the params record. The other fields go out as the caller's text
    // in this order, with no checks here.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("material_id"), params->material_id)
        .add(QStringLiteral("bid"), params->bid)
        .add(QStringLiteral("type"), params->type)
        .add(QStringLiteral("title"), params->title)
        .add(QStringLiteral("remark"), params->remark)
        .add(QStringLiteral("lesson_code"), params->lesson_code)
        .add(QStringLiteral("start_time"), params->start_time)
        .add(QStringLiteral("end_time"), params->end_time)
        .post(this, m_strAssignUrl, callback);
}

LNHttpRequest* WebApiTeacher::deleteHomework(const QString& platform, int workId, const LNHttpCallback& callback)
{
    // Unlike every other method here, no "1" is passed to tokenAndPlatform. workId is sent through
    // addInt as a number.
    return WebApiForm::tokenAndPlatform(platform)
        .addInt(QStringLiteral("work_id"), workId)
        .post(this, m_strDeleteUrl, callback);
}

LNHttpRequest* WebApiTeacher::getHomeworkList(const HomeworkListParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // page and page_size are forwarded as given text; nothing here checks that they are numbers.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("bid"), params->bid)
        .add(QStringLiteral("page"), params->page)
        .add(QStringLiteral("page_size"), params->page_size)
        .post(this, m_strListUrl, callback);
}

LNHttpRequest* WebApiTeacher::getHomeworkCheckList(
    const HomeworkCheckListParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // Same shape as the list request, but keyed by work_id instead of bid.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("work_id"), params->work_id)
        .add(QStringLiteral("page"), params->page)
        .add(QStringLiteral("page_size"), params->page_size)
        .post(this, m_strCheckUrl, callback);
}

LNHttpRequest* WebApiTeacher::remarkHomework(const RemarkHomeworkParams* params, const LNHttpCallback& callback)
{
    if (!params)
        return nullptr;
    // star travels as text like the other fields, and its range is not checked here.
    return WebApiForm::tokenAndPlatform(*params, QStringLiteral("1"))
        .add(QStringLiteral("work_id"), params->work_id)
        .add(QStringLiteral("sid"), params->sid)
        .add(QStringLiteral("remark"), params->remark)
        .add(QStringLiteral("star"), params->star)
        .post(this, m_strRemarkUrl, callback);
}

LNHttpRequest* WebApiTeacher::getStudentHomeworkDetail(
    const QString& platform, int workId, int sid, const LNHttpCallback& callback)
{
    // workId and sid go out through addInt, so callers pass numbers rather than the text used in
    // the params records.
    return WebApiForm::tokenAndPlatform(platform, QStringLiteral("1"))
        .addInt(QStringLiteral("work_id"), workId)
        .addInt(QStringLiteral("sid"), sid)
        .post(this, m_strDetailUrl, callback);
}
