/*
 * The hard-pen stroke lesson list. WebApiItemsResult keeps the items and this class maps the
 * records.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/yingbi/WebApiYingbiBihuaListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Hard-pen stroke lessons.
class WebApiYingbiBihuaListResult : public WebApiItemsResult<WebApiYingbiBihuaListItem>
{
public:
    explicit WebApiYingbiBihuaListResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
