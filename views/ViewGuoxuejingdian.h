/*
 * Declares the view whose two lists hold item pointers it owns as children, each list replaced
 * whole by its own load and announced by its own signal. The getters return the pointer lists by
 * value, so QML gets a fresh array after each signal. The enum values are the notify ids of the
 * two loads.
 */
#pragma once
// Recited classics: the catalogue of one classic and the sections of one
// catalogue entry. A failed load keeps what was shown.
#include "views/ViewContentBase.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLListItem.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJListItem.h"

class WebApiGuoxuejingdian;

class ViewGuoxuejingdian : public ViewContentBase
{
    Q_OBJECT
    Q_PROPERTY(QList<WebApiGuoxuejingdianMLListItem*> muluList READ muluList NOTIFY muluListChanged)
    Q_PROPERTY(QList<WebApiGuoxuejingdianZJListItem*> zhangjieList READ zhangjieList NOTIFY zhangjieListChanged)

public:
    enum NotifyState { NTS_MuluLoaded = 0, NTS_ZhangjieLoaded = 1 };
    Q_ENUM(NotifyState)

    explicit ViewGuoxuejingdian(QObject* parent = nullptr);

    QList<WebApiGuoxuejingdianMLListItem*> muluList() const { return m_lstMulu; }
    QList<WebApiGuoxuejingdianZJListItem*> zhangjieList() const { return m_lstZhangjie; }

    Q_INVOKABLE void loadGXMulu(int guoxue_id);
    Q_INVOKABLE void loadGXSec(int guoxue_id, int class_type);

signals:
    void muluListChanged();
    void zhangjieListChanged();

private:
    WebApiGuoxuejingdian* m_pApi;
    QList<WebApiGuoxuejingdianMLListItem*> m_lstMulu;
    QList<WebApiGuoxuejingdianZJListItem*> m_lstZhangjie;
};
