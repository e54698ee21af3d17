/*
 * Declares the copybook-list reader: it takes its item storage from WebApiItemsResult and supplies
 * only the constructor and the parsing override.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/mingtie/WebApiMingtieZTListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Famous copybooks of one script.
class WebApiMingtieZTListResult : public WebApiItemsResult<WebApiMingtieZTListItem>
{
public:
    explicit WebApiMingtieZTListResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
