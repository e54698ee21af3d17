#pragma once
// Base of the results whose "data" becomes a list of item objects that the
// result owns until a caller takes them.
#include "LNTools/LNJsonResult.h"

#include <QList>

template <typename Item> class WebApiItemsResult : public LNJsonResult
{
public:
    ~WebApiItemsResult() override { qDeleteAll(m_lstItems); }

    // Items in arrival order, owned by the result.
    const QList<Item*>& items() const { return m_lstItems; }
    // Hands the items to the caller, who then owns them; the result keeps none.
    QList<Item*> takeItems()
    {
        QList<Item*> items;
        items.swap(m_lstItems);
        return items;
    }

protected:
    explicit WebApiItemsResult(QObject* parent)
        : LNJsonResult(parent)
    { }

    // Deletes the items of an earlier read.
    void clearItems()
    {
        qDeleteAll(m_lstItems);
        m_lstItems.clear();
    }

    QList<Item*> m_lstItems;
};
