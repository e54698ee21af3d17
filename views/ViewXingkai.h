/*
 * Declares a view that uses both load shapes: a list of categories and a single held item, each
 * owned by the view and swapped only on a successful load. catItem starts null and returns to null
 * after unloadMLInfo. The enum values are the notify ids of the two loads.
 */
#pragma once
// Running-script course: its categories and one category's calligraphy video.
#include "views/ViewContentBase.h"
#include "webapi/courses/WebApiXingkaiCategory.h"
#include "webapi/courses/WebApiXingkaiCategoryItem.h"

class WebApiCommon;

class ViewXingkai : public ViewContentBase
{
    Q_OBJECT
    Q_PROPERTY(QList<WebApiXingkaiCategory*> cats READ cats NOTIFY catsChanged)
    Q_PROPERTY(WebApiXingkaiCategoryItem* catItem READ catItem NOTIFY catItemChanged)

public:
    enum NotifyState { NS_MLLoaded = 0, NS_MLInfoLoaded = 1 };
    Q_ENUM(NotifyState)

    explicit ViewXingkai(QObject* parent = nullptr);

    QList<WebApiXingkaiCategory*> cats() const { return m_lstCats; }
    WebApiXingkaiCategoryItem* catItem() const { return m_pCatItem; }

    Q_INVOKABLE void loadML();
    Q_INVOKABLE void loadMLInfo(int cate_id);
    // Cancels a pending detail load and releases the detail.
    Q_INVOKABLE void unloadMLInfo();

signals:
    void catsChanged();
    void catItemChanged();

private:
    WebApiCommon* m_pApi;
    QList<WebApiXingkaiCategory*> m_lstCats;
    WebApiXingkaiCategoryItem* m_pCatItem = nullptr;
};
