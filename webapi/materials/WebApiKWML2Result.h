#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/materials/WebApiKWML2Item.h"

#include <QList>

class QNetworkReply;

// The lesson groups of the second textbook catalogue. QML binds to `items`
// while the result lives; the result owns the groups (and they their words).
class WebApiKWML2Result : public LNJsonResult
{
    Q_OBJECT
    Q_PROPERTY(QList<WebApiKWML2Item*> items READ items CONSTANT)

public:
    explicit WebApiKWML2Result(QNetworkReply* reply, QObject* parent = nullptr);
    ~WebApiKWML2Result() override;

    QList<WebApiKWML2Item*> items() const { return m_lstItems; }

protected:
    void deserializeContinue() override;

private:
    QList<WebApiKWML2Item*> m_lstItems;
};
