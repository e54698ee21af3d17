/*
 * Declares the list of family classes: the reply is read as soon as the result is constructed,
 * producing WebApiHanzijiazuClass items.
 */
#pragma once

#include "webapi/base/WebApiItemsResult.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClass.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The character-family classes.
class WebApiHanzijiazuClassList : public WebApiItemsResult<WebApiHanzijiazuClass>
{
public:
    explicit WebApiHanzijiazuClassList(QNetworkReply* reply, QObject* parent = nullptr);

protected:
    void deserializeContinue() override;
};
