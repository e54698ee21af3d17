#pragma once
// The fields of one service call, and its post. Most calls start with "token"
// and "platform", add their own fields and post the form as multipart:
//
//     return WebApiForm::tokenAndPlatform(platform)
//         .add(QStringLiteral("cate_id"), cateId)
//         .post(this, m_strGetChujiCategoryInfoUrl, callback);
//
// The parts go on the wire in key order, so the order of the adds does not
// change the body.
#include "LNTools/LNHttpCallback.h"
#include "LNTools/LNJsonParam.h"

#include <QString>

class LNHttpRequest;
class WebApiBase;

class WebApiForm
{
    Q_DISABLE_COPY(WebApiForm)
public:
    // No fields yet.
    WebApiForm() = default;

    // "token": `token`, else the signed-in user's; "platform": `platform`, else
    // `fallback` (a fixed platform is passed as `platform`).
    static WebApiForm tokenAndPlatform(
        const QString& platform, const QString& fallback = QString(), const QString& token = QString())
    {
        return WebApiForm(platform, fallback, token);
    }
    // The same with the token and platform of an argument record.
    template <typename Record> static WebApiForm tokenAndPlatform(const Record& record, const QString& fallback)
    {
        return WebApiForm(record.platform, fallback, record.token);
    }

    WebApiForm& add(const QString& key, const QString& value);
    // An integer as decimal text.
    WebApiForm& addInt(const QString& key, qint64 value);
    // "token" by the rule of WebApiBase::tokenFor().
    WebApiForm& addToken(const QString& explicitToken = QString());
    // "platform": the caller's value, or `fallback` when it is empty.
    WebApiForm& addPlatform(const QString& platform, const QString& fallback = QString());

    // The fields so far (what a signature is computed over).
    const LNJsonParam& fields() const { return m_param; }

    // Posts the fields to url through the service (its owner gets the reply).
    LNHttpRequest* post(WebApiBase* service, const QString& url, const LNHttpCallback& callback);

private:
    WebApiForm(const QString& platform, const QString& fallback, const QString& token);

    LNJsonParam m_param;
};
