/*
 * Declares the radical-lesson result on top of WebApiItemsResult, adding only a constructor and
 * the deserializeContinue override that fills the items.
 */
#pragma once

#include "webapi/WebApiItemsResult.h"
#include "webapi/WebApiYingbiBushouListItem.h"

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
