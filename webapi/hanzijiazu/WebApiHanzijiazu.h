#pragma once

#include "webapi/base/WebApiBase.h"

#include <QString>

// Character families: the family classes and the lessons of one class.
class WebApiHanzijiazu : public WebApiBase
{
    Q_OBJECT
public:
    WebApiHanzijiazu(QObject* owner, QObject* parent);
    explicit WebApiHanzijiazu(QObject* parent = nullptr);

    // Read with WebApiHanzijiazuClassList.
    LNHttpRequest* getTvClass(const QString& platform, const LNHttpCallback& callback);
    // Read with WebApiHanzijiazuClassItemList.
    LNHttpRequest* getTvClassInfo(const QString& platform, int tvType, const LNHttpCallback& callback);

private:
    QString m_strGetTvClassUrl;
    QString m_strGetTvClassInfoUrl;
};
