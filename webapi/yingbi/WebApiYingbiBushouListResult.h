/*
 * The hard-pen radical lesson list. Items are stored by WebApiItemsResult and mapped in
 * deserializeContinue.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/yingbi/WebApiYingbiBushouListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Hard-pen radical lessons.
class WebApiYingbiBushouListResult : public WebApiItemsResult<WebApiYingbiBushouListItem>
{
public:
    explicit WebApiYingbiBushouListResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
