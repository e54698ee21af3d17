/*
 * Declares a result that takes its item handling from WebApiItemsResult for
 * WebApiShuowenjieziMLListItem and overrides deserializeContinue.
 */
#pragma once

#include "webapi/WebApiItemsResult.h"
#include "webapi/WebApiShuowenjieziMLListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

// The constructor only takes a pointer, so a forward declaration suffices.
class QNetworkReply;

// Lesson catalogue of the character-origin module.
class WebApiShuowenjieziMLResult : public WebApiItemsResult<WebApiShuowenjieziMLListItem>
{
public:
    explicit WebApiShuowenjieziMLResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
