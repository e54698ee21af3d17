/*
 * The character-origin lesson catalogue. Item storage comes from WebApiItemsResult, and the
 * mapping from records to items is in deserializeContinue.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/shuowenjiezi/WebApiShuowenjieziMLListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Lesson catalogue of the character-origin module.
class WebApiShuowenjieziMLResult : public WebApiItemsResult<WebApiShuowenjieziMLListItem>
{
public:
    explicit WebApiShuowenjieziMLResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
