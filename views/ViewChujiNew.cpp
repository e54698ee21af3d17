/*
 * Drives the beginner-course screen. Each Q_INVOKABLE passes ViewContentBase::loadObject a sender
 * that calls WebApiCommon with platform "2". The reply then replaces the held catalogue or detail,
 * and the matching change signal fires. loadMLInfo and unloadMLInfo share the key "loadMLInfo", so
 * an unload cancels a detail load that is still in flight.
 */
#include "views/ViewChujiNew.h"

#include "webapi/courses/WebApiCommon.h"

namespace {
const QString kPlatform = QStringLiteral("2");
}

ViewChujiNew::ViewChujiNew(QObject* parent)
    : ViewContentBase(parent)
    , m_pApi(new WebApiCommon(this, this))
{ }

void ViewChujiNew::loadML()
{
    loadObject(
        QStringLiteral("loadML"), NS_MLLoaded,
        [this](const LNHttpCallback& cb) { return m_pApi->getPrimaryCategory(kPlatform, cb); }, m_pCats, QString(),
        [this] { emit catsChanged(); });
}

void ViewChujiNew::loadMLInfo(int cate_id)
{
    loadObject(
        QStringLiteral("loadMLInfo"), NS_MLInfoLoaded,
        [this, cate_id](const LNHttpCallback& cb) {
            return m_pApi->getPrimaryCategoryInfo(kPlatform, QString::number(cate_id), cb);
        },
        m_pInfo, QStringLiteral("list"), [this] { emit infoChanged(); });
}

void ViewChujiNew::unloadMLInfo()
{
    unloadObject(QStringLiteral("loadMLInfo"), m_pInfo, [this] { emit infoChanged(); });
}
