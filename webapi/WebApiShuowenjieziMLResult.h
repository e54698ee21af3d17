#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/WebApiShuowenjieziMLListItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Lesson catalogue of the character-origin module.
class WebApiShuowenjieziMLResult : public LNJsonResult
{
public:
    explicit WebApiShuowenjieziMLResult(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiShuowenjieziMLResult() override;

    // Items in arrival order, owned by the result.
    const QList<WebApiShuowenjieziMLListItem*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<WebApiShuowenjieziMLListItem*> takeItems();

protected:
    void deserializeContinue() override;

private:
    QList<WebApiShuowenjieziMLListItem*> m_lstItems;
};
