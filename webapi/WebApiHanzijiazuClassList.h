#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiHanzijiazuClass.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// The character-family classes.
class WebApiHanzijiazuClassList : public LNJsonResult
{
public:
    explicit WebApiHanzijiazuClassList(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiHanzijiazuClassList() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiHanzijiazuClass*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiHanzijiazuClass*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiHanzijiazuClass*> m_lstItems;
};
