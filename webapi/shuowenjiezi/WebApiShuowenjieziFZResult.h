/*
 * The lesson-character list: WebApiItemsResult holds the parsed items, and this class supplies
 * only the per-record mapping.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/shuowenjiezi/WebApiShuowenjieziFZListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Characters of one character-origin lesson.
class WebApiShuowenjieziFZResult : public WebApiItemsResult<WebApiShuowenjieziFZListItem>
{
public:
    explicit WebApiShuowenjieziFZResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
