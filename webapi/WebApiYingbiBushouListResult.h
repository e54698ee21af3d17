#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiYingbiBushouListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Hard-pen radical lessons.
class WebApiYingbiBushouListResult : public LNJsonResult
{
public:
    explicit WebApiYingbiBushouListResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiYingbiBushouListResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiYingbiBushouListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiYingbiBushouListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiYingbiBushouListItem*> m_lstItems;
};
