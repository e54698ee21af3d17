#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Character origins (说文解字): the lesson catalogue and the characters of a lesson.
class WebApiShuowenjiezi : public WebApiBase
{
    Q_OBJECT
public:
    WebApiShuowenjiezi(QObject* owner, QObject* parent);
    explicit WebApiShuowenjiezi(QObject* parent = nullptr);

    // Platform "2". Read with WebApiShuowenjieziMLResult.
    LNHttpRequest* getShuowenjieziList(const LNHttpCallback& callback);
    // Platform "2". Read with WebApiShuowenjieziFZResult.
    LNHttpRequest* getShuowenjieziFanziList(const QString& lessonCode, const LNHttpCallback& callback);

private:
    QString m_strGetShuowenjieziListUrl;
    QString m_strGetShuowenjieziFanziListUrl;
};
