/*
 * Declares the section-list result: the reply is parsed during construction, and
 * deserializeContinue builds one WebApiGuoxuejingdianZJListItem per record.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Sections (sentence lessons) of one recited classic.
class WebApiGuoxuejingdianZJResult : public WebApiItemsResult<WebApiGuoxuejingdianZJListItem>
{
public:
    explicit WebApiGuoxuejingdianZJResult(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
