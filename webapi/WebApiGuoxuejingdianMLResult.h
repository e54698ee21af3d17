#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiGuoxuejingdianMLListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Catalogue of one recited classic (off-school edition).
class WebApiGuoxuejingdianMLResult : public LNJsonResult
{
public:
    explicit WebApiGuoxuejingdianMLResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiGuoxuejingdianMLResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiGuoxuejingdianMLListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiGuoxuejingdianMLListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiGuoxuejingdianMLListItem*> m_lstItems;
};
