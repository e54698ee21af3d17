/*
 * Declares the catalogue and detail properties, each a pointer the view owns and swaps whole only
 * on a successful load, so a failed reply leaves both as they were. loadML takes a type that is
 * passed on to the catalogue request. The enum values are the notify ids of the two loads.
 */
#pragma once
// Regular-script quick-writing course: its catalogue and one category's detail.
#include "views/ViewContentBase.h"
#include "webapi/courses/WebApiKaishuCategory.h"
#include "webapi/courses/WebApiKaishuCategoryItemInfo.h"

class WebApiCommon;

class ViewKaishukuaixie : public ViewContentBase
{
    Q_OBJECT
    Q_PROPERTY(WebApiKaishuCategory* cats READ cats NOTIFY catsChanged)
    Q_PROPERTY(WebApiKaishuCategoryItemInfo* info READ info NOTIFY infoChanged)

public:
    enum NotifyState { NS_MLLoaded = 0, NS_MLInfoLoaded = 1 };
    Q_ENUM(NotifyState)

    explicit ViewKaishukuaixie(QObject* parent = nullptr);

    WebApiKaishuCategory* cats() const { return m_pCats; }
    WebApiKaishuCategoryItemInfo* info() const { return m_pInfo; }

    Q_INVOKABLE void loadML(int type);
    Q_INVOKABLE void loadMLInfo(int cate_id);
    // Cancels a pending detail load and releases the detail.
    Q_INVOKABLE void unloadMLInfo();

signals:
    void catsChanged();
    void infoChanged();

private:
    WebApiCommon* m_pApi;
    WebApiKaishuCategory* m_pCats = nullptr;
    WebApiKaishuCategoryItemInfo* m_pInfo = nullptr;
};
