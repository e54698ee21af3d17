/*
 * Loads the lesson list with ViewContentBase::loadList, mapping the "list" array of the reply's
 * data, then emits catsChanged.
 */
#include "views/ViewQimeng.h"

#include "webapi/courses/WebApiCommon.h"

ViewQimeng::ViewQimeng(QObject* parent)
    : ViewContentBase(parent)
    , m_pApi(new WebApiCommon(this, this))
{ }

void ViewQimeng::loadML()
{
    loadList(
        QStringLiteral("loadML"), NS_MLLoaded,
        [this](const LNHttpCallback& cb) { return m_pApi->getQimengList(QStringLiteral("2"), cb); }, m_lstCats,
        QStringLiteral("list"), [this] { emit catsChanged(); });
}
