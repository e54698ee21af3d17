/*
 * Drives the regular-script screen. loadML sends the type as text with platform "2" and maps the
 * catalogue at an empty path of the reply. loadMLInfo maps the "list" part of the detail reply.
 * unloadMLInfo cancels under the same "loadMLInfo" key before dropping the detail.
 */
#include "views/ViewKaishukuaixie.h"

#include "webapi/courses/WebApiCommon.h"

namespace {
const QString kPlatform = QStringLiteral("2");
}

ViewKaishukuaixie::ViewKaishukuaixie(QObject* parent)
    : ViewContentBase(parent)
    , m_pApi(new WebApiCommon(this, this))
{ }

void ViewKaishukuaixie::loadML(int type)
{
    loadObject(
        QStringLiteral("loadML"), NS_MLLoaded,
        [this, type](
            const LNHttpCallback& cb) { return m_pApi->getChujiCategory(kPlatform, QString::number(type), cb); },
        m_pCats, QString(), [this] { emit catsChanged(); });
}

void ViewKaishukuaixie::loadMLInfo(int cate_id)
{
    loadObject(
        QStringLiteral("loadMLInfo"), NS_MLInfoLoaded,
        [this, cate_id](
            const LNHttpCallback& cb) { return m_pApi->getChujiCategoryInfo(kPlatform, QString::number(cate_id), cb); },
        m_pInfo, QStringLiteral("list"), [this] { emit infoChanged(); });
}

void ViewKaishukuaixie::unloadMLInfo()
{
    unloadObject(QStringLiteral("loadMLInfo"), m_pInfo, [this] { emit infoChanged(); });
}
