#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiShuowenjieziFZListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Characters of one character-origin lesson.
class WebApiShuowenjieziFZResult : public LNJsonResult
{
public:
    explicit WebApiShuowenjieziFZResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiShuowenjieziFZResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiShuowenjieziFZListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiShuowenjieziFZListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiShuowenjieziFZListItem*> m_lstItems;
};
