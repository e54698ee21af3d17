/*
 * Declares the view QML drives for this course. It exposes the catalogue and the detail as
 * properties, each a pointer the view owns and swaps whole on a load, with one change signal per
 * property. The enum values are the notify ids handed to the two loads.
 */
#pragma once
// Upgraded beginner course: its catalogue and one lesson's detail.
#include "views/ViewContentBase.h"
#include "webapi/courses/WebApiNewChujiCategory.h"
#include "webapi/courses/WebApiNewChujiCategoryItemInfo.h"

class WebApiCommon;

class ViewChujiNew : public ViewContentBase
{
    Q_OBJECT
    Q_PROPERTY(WebApiNewChujiCategory* cats READ cats NOTIFY catsChanged)
    Q_PROPERTY(WebApiNewChujiCategoryItemInfo* info READ info NOTIFY infoChanged)

public:
    enum NotifyState { NS_MLLoaded = 0, NS_MLInfoLoaded = 1 };
    Q_ENUM(NotifyState)

    explicit ViewChujiNew(QObject* parent = nullptr);

    WebApiNewChujiCategory* cats() const { return m_pCats; }
    WebApiNewChujiCategoryItemInfo* info() const { return m_pInfo; }

    Q_INVOKABLE void loadML();
    Q_INVOKABLE void loadMLInfo(int cate_id);
    // Cancels a pending detail load and releases the detail.
    Q_INVOKABLE void unloadMLInfo();

signals:
    void catsChanged();
    void infoChanged();

private:
    WebApiCommon* m_pApi;
    // Null until the first successful catalogue load; a replaced catalogue is deleted later, not
    // at once.
    WebApiNewChujiCategory* m_pCats = nullptr;
    WebApiNewChujiCategoryItemInfo* m_pInfo = nullptr;
};
