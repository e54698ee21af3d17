#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiYingbiBihuaListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Hard-pen stroke lessons.
class WebApiYingbiBihuaListResult : public LNJsonResult
{
public:
    explicit WebApiYingbiBihuaListResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiYingbiBihuaListResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiYingbiBihuaListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiYingbiBihuaListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiYingbiBihuaListItem*> m_lstItems;
};
