/*
 * Loads the family classes and one family's characters through WebApiHanzijiazu with platform "2",
 * each with ViewContentBase::load. Neither apply step checks isSuccess, so a failed reply also
 * reaches adoptItems. The list is then replaced by whatever that failed result's takeItems yields,
 * and the change signal still fires.
 */
#include "views/ViewHanzijiazu.h"

#include "webapi/hanzijiazu/WebApiHanzijiazu.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassItemList.h"
#include "webapi/hanzijiazu/WebApiHanzijiazuClassList.h"

namespace {
const QString kPlatform = QStringLiteral("2");
}

ViewHanzijiazu::ViewHanzijiazu(QObject* parent)
    : ViewContentBase(parent)
    , m_pApi(new WebApiHanzijiazu(this, this))
{ }

void ViewHanzijiazu::loadClassList()
{
    load<WebApiHanzijiazuClassList>(
        QStringLiteral("loadClassList"), NT_ClassLoaded,
        [this](const LNHttpCallback& cb) { return m_pApi->getTvClass(kPlatform, cb); },
        [this](WebApiHanzijiazuClassList& result) {
            adoptItems(m_lstCls, result);
            emit clsListChanged();
        });
}

void ViewHanzijiazu::loadClassItemList(int tv_type)
{
    load<WebApiHanzijiazuClassItemList>(
        QStringLiteral("loadClassItemList"), NT_ClassItemLoaded,
        [this, tv_type](const LNHttpCallback& cb) { return m_pApi->getTvClassInfo(kPlatform, tv_type, cb); },
        [this](WebApiHanzijiazuClassItemList& result) {
            adoptItems(m_lstClsItems, result);
            emit clsItemListChanged();
        });
}
