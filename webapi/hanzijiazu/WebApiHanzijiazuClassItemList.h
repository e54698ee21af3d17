/*
 * Declares the lesson list of one family class, read from the reply when constructed, with
 * deserializeContinue filling WebApiHanzijiazuClassItem entries.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Lessons of one character-family class.
class WebApiHanzijiazuClassItemList : public WebApiItemsResult<WebApiHanzijiazuClassItem>
{
public:
    explicit WebApiHanzijiazuClassItemList(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
