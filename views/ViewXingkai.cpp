/*
 * Loads the running-script categories as a list from the reply's "list" array, and one category's
 * item as an object from the detail's "list" part, both with platform "2". unloadMLInfo cancels
 * under the "loadMLInfo" key. Only when an item is held does it drop that item and emit
 * catItemChanged.
 */
#include "views/ViewXingkai.h"

#include "webapi/courses/WebApiCommon.h"

namespace {
const QString kPlatform = QStringLiteral("2");
}

ViewXingkai::ViewXingkai(QObject* parent)
    : ViewContentBase(parent)
    , m_pApi(new WebApiCommon(this, this))
{ }

void ViewXingkai::loadML()
{
    loadList(
        QStringLiteral("loadML"), NS_MLLoaded,
        [this](const LNHttpCallback& cb) { return m_pApi->getXingkaiCategory(kPlatform, cb); }, m_lstCats,
        QStringLiteral("list"), [this] { emit catsChanged(); });
}

void ViewXingkai::loadMLInfo(int cate_id)
{
    loadObject(
        QStringLiteral("loadMLInfo"), NS_MLInfoLoaded,
        [this, cate_id](const LNHttpCallback& cb) {
            return m_pApi->getXingkaiCategoryInfo(kPlatform, QString::number(cate_id), cb);
        },
        m_pCatItem, QStringLiteral("list"), [this] { emit catItemChanged(); });
}

void ViewXingkai::unloadMLInfo()
{
    unloadObject(QStringLiteral("loadMLInfo"), m_pCatItem, [this] { emit catItemChanged(); });
}
