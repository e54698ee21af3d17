#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Hard-pen strokes: basic and compound strokes.
// Replies are read as a plain LNJsonResult and mapped onto WebApiYingbiBihuaItem / WebApiYingbiBihuaSubCate.
class WebApiYingbiBihua : public WebApiBase
{
    Q_OBJECT
public:
    WebApiYingbiBihua(QObject* owner, QObject* parent);
    explicit WebApiYingbiBihua(QObject* parent = nullptr);

    // Basic strokes.
    LNHttpRequest* getJbbh(const QString& platform, const QString& bihuaCode, const LNHttpCallback& callback);
    // Compound strokes.
    LNHttpRequest* getFhbh(const QString& platform, const QString& bihuaCode, const LNHttpCallback& callback);

private:
    QString m_strGetJbbhUrl;
    QString m_strGetFhbhUrl;
};
