/*
 * Declares the off-school catalogue result: construction reads the reply at once, and
 * deserializeContinue rebuilds the item list from its records.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Catalogue of one recited classic (off-school edition).
class WebApiGuoxuejingdianMLResult : public WebApiItemsResult<WebApiGuoxuejingdianMLListItem>
{
public:
    explicit WebApiGuoxuejingdianMLResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
