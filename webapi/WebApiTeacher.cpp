/*
 * Builds the teacher homework requests. The constructor resolves six endpoint URLs once. Each
 * method fills a fresh LNJsonParam with a token, a platform and its own fields, then posts it with
 * postParam to its stored URL and returns the LNHttpRequest pointer postParam gives. Four methods
 * take a parameter struct by pointer and copy its fields under the server's key names. The delete
 * and detail calls take plain values and add their ints through insertInt.
 */
#include "webapi/WebApiTeacher.h"

#include "LNTools/LNJsonParam.h"

// Only the assign URL uses kPrefixPcV2 and the offschool path, and the detail URL lies under
// student rather than teacher.
WebApiTeacher::WebApiTeacher(QObject* owner, QObject* parent)
    : WebApiBase(owner, parent)
    , m_strAssignUrl(apiUrl(kPrefixPcV2, QStringLiteral("teacher/homework/offschool/assign")))
    , m_strDeleteUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/delete")))
    , m_strListUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/list")))
    , m_strCheckUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/check")))
    , m_strRemarkUrl(apiUrl(kPrefixPcV1, QStringLiteral("teacher/homework/remark")))
    , m_strDetailUrl(apiUrl(kPrefixPcV1, QStringLiteral("student/homework/detail")))
{ }

WebApiTeacher::WebApiTeacher(QObject* parent)
    : WebApiTeacher(nullptr, parent)
{ }

LNHttpRequest* WebApiTeacher::assignHomework(const AssignHomeworkParams* params, const LNHttpCallback& callback)
{
    // A null params posts nothing and returns nullptr, so callers must check the result before
    // using it.
    if (!params)
        return nullptr;
    LNJsonParam param;
    // The token comes from the struct here, while the delete and detail calls use the one-argument
    // insertToken form.
    insertToken(param, params->token);
    // The struct-based calls and the detail call pass "1" as insertPlatform's third argument;
    // deleteHomework passes only two.
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("material_id"), params->material_id);
    param.insert(QStringLiteral("bid"), params->bid);
    param.insert(QStringLiteral("type"), params->type);
    param.insert(QStringLiteral("title"), params->title);
    param.insert(QStringLiteral("remark"), params->remark);
    param.insert(QStringLiteral("lesson_code"), params->lesson_code);
    param.insert(QStringLiteral("start_time"), params->start_time);
    param.insert(QStringLiteral("end_time"), params->end_time);
    return postParam(m_strAssignUrl, param, callback);
}

LNHttpRequest* WebApiTeacher::deleteHomework(const QString& platform, int workId, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform);
    // The work id arrives as a plain int, so it goes through insertInt rather than param.insert.
    insertInt(param, QStringLiteral("work_id"), workId);
    return postParam(m_strDeleteUrl, param, callback);
}

LNHttpRequest* WebApiTeacher::getHomeworkList(const HomeworkListParams* params, const LNHttpCallback& callback)
{
    // Same null guard as assignHomework: no params means no request and a nullptr result.
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("bid"), params->bid);
    // The page and page_size are sent as given; this method applies no range check.
    param.insert(QStringLiteral("page"), params->page);
    param.insert(QStringLiteral("page_size"), params->page_size);
    return postParam(m_strListUrl, param, callback);
}

LNHttpRequest* WebApiTeacher::getHomeworkCheckList(
    const HomeworkCheckListParams* params, const LNHttpCallback& callback)
{
    // Null params yield nullptr without posting.
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("work_id"), params->work_id);
    param.insert(QStringLiteral("page"), params->page);
    param.insert(QStringLiteral("page_size"), params->page_size);
    return postParam(m_strCheckUrl, param, callback);
}

LNHttpRequest* WebApiTeacher::remarkHomework(const RemarkHomeworkParams* params, const LNHttpCallback& callback)
{
    // Null params yield nullptr without posting.
    if (!params)
        return nullptr;
    LNJsonParam param;
    insertToken(param, params->token);
    insertPlatform(param, params->platform, QStringLiteral("1"));
    param.insert(QStringLiteral("work_id"), params->work_id);
    param.insert(QStringLiteral("sid"), params->sid);
    param.insert(QStringLiteral("remark"), params->remark);
    // star is forwarded unchanged; no bounds are enforced here.
    param.insert(QStringLiteral("star"), params->star);
    return postParam(m_strRemarkUrl, param, callback);
}

LNHttpRequest* WebApiTeacher::getStudentHomeworkDetail(
    const QString& platform, int workId, int sid, const LNHttpCallback& callback)
{
    LNJsonParam param;
    insertToken(param);
    insertPlatform(param, platform, QStringLiteral("1"));
    insertInt(param, QStringLiteral("work_id"), workId);
    insertInt(param, QStringLiteral("sid"), sid);
    return postParam(m_strDetailUrl, param, callback);
}
