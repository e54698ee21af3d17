#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiHanzijiazuClassItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Lessons of one character-family class.
class WebApiHanzijiazuClassItemList : public LNJsonResult
{
public:
    explicit WebApiHanzijiazuClassItemList(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiHanzijiazuClassItemList() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiHanzijiazuClassItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiHanzijiazuClassItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiHanzijiazuClassItem*> m_lstItems;
};
