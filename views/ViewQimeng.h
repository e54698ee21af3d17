/*
 * Declares one list property whose items are replaced whole by each successful load; the lone enum
 * value is that load's notify id.
 */
#pragma once
// Enlightenment course: its lessons, each one video.
#include "views/ViewContentBase.h"
#include "webapi/courses/WebApiQimengCategoryItem.h"

class WebApiCommon;

class ViewQimeng : public ViewContentBase
{
    Q_OBJECT
    Q_PROPERTY(QList<WebApiQimengCategoryItem*> cats READ cats NOTIFY catsChanged)

public:
    enum NotifyState { NS_MLLoaded = 0 };
    Q_ENUM(NotifyState)

    explicit ViewQimeng(QObject* parent = nullptr);

    QList<WebApiQimengCategoryItem*> cats() const { return m_lstCats; }

    Q_INVOKABLE void loadML();

signals:
    void catsChanged();

private:
    WebApiCommon* m_pApi;
    QList<WebApiQimengCategoryItem*> m_lstCats;
};
