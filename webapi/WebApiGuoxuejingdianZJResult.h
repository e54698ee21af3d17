#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiGuoxuejingdianZJListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Sections (sentence lessons) of one recited classic.
class WebApiGuoxuejingdianZJResult : public LNJsonResult
{
public:
    explicit WebApiGuoxuejingdianZJResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiGuoxuejingdianZJResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiGuoxuejingdianZJListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiGuoxuejingdianZJListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiGuoxuejingdianZJListItem*> m_lstItems;
};
