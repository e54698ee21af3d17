/*
 * Loads a classic's catalogue and one entry's sections through WebApiGuoxuejingdian, each with
 * ViewContentBase::load. That helper hands even a failed reply to the apply step as a typed
 * result. Each apply step checks isSuccess first, then moves the result's items into the view's
 * list with adoptItems and signals QML.
 */
#include "views/ViewGuoxuejingdian.h"

#include "webapi/guoxuejingdian/WebApiGuoxuejingdian.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianMLResult.h"
#include "webapi/guoxuejingdian/WebApiGuoxuejingdianZJResult.h"

ViewGuoxuejingdian::ViewGuoxuejingdian(QObject* parent)
    : ViewContentBase(parent)
    , m_pApi(new WebApiGuoxuejingdian(this, this))
{ }

void ViewGuoxuejingdian::loadGXMulu(int guoxue_id)
{
    load<WebApiGuoxuejingdianMLResult>(
        QStringLiteral("loadGXMulu"), NTS_MuluLoaded,
        [this, guoxue_id](const LNHttpCallback& cb) { return m_pApi->getGuoxueOffschoolCatalogList(guoxue_id, cb); },
        [this](WebApiGuoxuejingdianMLResult& result) {
            // A failure returns before adoptItems, so the list keeps its old items and no change
            // signal fires.
            if (!result.isSuccess())
                return;
            adoptItems(m_lstMulu, result);
            emit muluListChanged();
        });
}

void ViewGuoxuejingdian::loadGXSec(int guoxue_id, int class_type)
{
    load<WebApiGuoxuejingdianZJResult>(
        QStringLiteral("loadGXSec"), NTS_ZhangjieLoaded,
        [this, guoxue_id, class_type](
            const LNHttpCallback& cb) { return m_pApi->getGuoxueSentenceList(guoxue_id, class_type, cb); },
        [this](WebApiGuoxuejingdianZJResult& result) {
            if (!result.isSuccess())
                return;
            adoptItems(m_lstZhangjie, result);
            emit zhangjieListChanged();
        });
}
