#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiMingtieZTListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Famous copybooks of one script.
class WebApiMingtieZTListResult : public LNJsonResult
{
public:
    explicit WebApiMingtieZTListResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiMingtieZTListResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiMingtieZTListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiMingtieZTListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiMingtieZTListItem*> m_lstItems;
};
