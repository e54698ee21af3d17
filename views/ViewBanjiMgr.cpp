#include "views/ViewBanjiMgr.h"
#include "views/ViewContinuation.h"

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/Toolset.h"
#include "app/AppGlobal.h"
#include "webapi/classes/WebApiClass.h"
#include "webapi/classes/WebApiClassListResult.h"
#include "webapi/classes/WebApiClassMemberListResult.h"
#include "webapi/classes/WebApiCreateClassResult.h"
#include "webapi/classes/WebApiGradeListResult.h"
#include "webapi/classes/WebApiInternalClassListResult.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString kPlatform = QStringLiteral("2");
} // namespace

ViewBanjiMgr::ViewBanjiMgr(QObject* parent)
    : ViewBase(parent)
    , m_pClassApi(new WebApiClass(this, this))
    , m_pClassedModel(new ViewBanjiMgrListModel(this))
{
    // The lists reach QML as arrays of their items.
    static const bool registered = [] {
        qRegisterMetaType<QList<BanjiInternalGradeListItem*>>();
        qRegisterMetaType<QList<BanjiInternalClassListItem*>>();
        qRegisterMetaType<QList<ViewBanjiMgrClassMemberItem*>>();
        return true;
    }();
    Q_UNUSED(registered)
    auto* placeholder = new ViewBanjiMgrListItem;
    placeholder->setIsAddItem(true);
    placeholder->setBid(QStringLiteral("0"));
    m_pClassedModel->append(placeholder);
}

ViewBanjiMgr::~ViewBanjiMgr()
{
    qDeleteAll(m_lstClassMember);
    m_lstClassMember.clear();
    delete m_pClassedModel;
    m_pClassedModel = nullptr;
}

void ViewBanjiMgr::setClassedModel(ViewBanjiMgrListModel* model)
{
    if (model == m_pClassedModel)
        return;
    delete m_pClassedModel;
    m_pClassedModel = model;
    if (model)
        model->setParent(this);
    emit classedModelChanged();
}

void ViewBanjiMgr::loadInternalValues()
{
    // Loaded flags rather than empty lists: a school without grades must not
    // send the chain round again for ever.
    if (!m_bGradesLoaded) {
        disconnect(this, &ViewBanjiMgr::internalGradeLoaded, nullptr, nullptr);
        connect(
            this, &ViewBanjiMgr::internalGradeLoaded, this, &ViewBanjiMgr::onInternalValuesStep, Qt::DirectConnection);
        addRequest(QStringLiteral("loadInternalGrade"),
            m_pClassApi->getGradeList(
                kPlatform, ViewContinuation::of<ViewBanjiMgr>([](ViewBanjiMgr* self, QNetworkReply* reply) {
                    WebApiGradeListResult result(reply);
                    if (self->checkResult(result, false) == 0) {
                        for (const auto& r : result.items()) {
                            auto* item = new BanjiInternalGradeListItem(self);
                            item->setId(r.id);
                            item->setGrade_name(r.grade_name);
                            self->m_lstInternalGrade.append(item);
                        }
                        self->m_bGradesLoaded = true;
                    }
                    self->removeRequest(QStringLiteral("loadInternalGrade"), result.code(), false);
                    emit self->internalGradeLoaded(result.code(), result.msg());
                })));
        return;
    }
    if (m_bClassesLoaded) {
        emit stateNotify(NTS_InternalValuesLoaded, LNJsonResult::CodeSuccess, QVariant());
        return;
    }
    disconnect(this, &ViewBanjiMgr::internalClassLoaded, nullptr, nullptr);
    connect(this, &ViewBanjiMgr::internalClassLoaded, this, &ViewBanjiMgr::onInternalValuesStep, Qt::DirectConnection);
    addRequest(QStringLiteral("loadInternalClass"),
        m_pClassApi->getInternalClassList(
            kPlatform, ViewContinuation::of<ViewBanjiMgr>([](ViewBanjiMgr* self, QNetworkReply* reply) {
                WebApiInternalClassListResult result(reply);
                if (self->checkResult(result, false) == 0) {
                    for (const auto& r : result.items()) {
                        auto* item = new BanjiInternalClassListItem(self);
                        item->setId(r.id);
                        item->setClass_name(r.class_name);
                        self->m_lstInternalClass.append(item);
                    }
                    self->m_bClassesLoaded = true;
                }
                self->removeRequest(QStringLiteral("loadInternalClass"), result.code(), false);
                emit self->internalClassLoaded(result.code(), result.msg());
            })));
}

void ViewBanjiMgr::onInternalValuesStep(int c, QString msg)
{
    if (c != LNJsonResult::CodeSuccess) {
        emit stateNotify(NTS_InternalValuesLoaded, c, msg);
        return;
    }
    loadInternalValues();
}

void ViewBanjiMgr::cancelInternalValuesLoad()
{
    removeRequest(QStringLiteral("loadInternalGrade"), 0, true);
    removeRequest(QStringLiteral("loadInternalClass"), 0, true);
}

void ViewBanjiMgr::loadClassed()
{
    addRequest(QStringLiteral("loadClassed"),
        m_pClassApi->getClassList(
            2, 2, ViewContinuation::of<ViewBanjiMgr>([](ViewBanjiMgr* self, QNetworkReply* reply) {
                WebApiClassListResult result(reply);
                if (self->checkResult(result, true) == 0) {
                    QList<ViewBanjiMgrListItem*> items;
                    for (const auto& r : result.items())
                        items.append(ViewBanjiMgrListItem::fromRecord(r));
                    self->m_pClassedModel->append(items);
                    emit self->classedModelChanged();
                }
                self->removeRequest(QStringLiteral("loadClassed"), result.code(), false);
                emit self->stateNotify(NTS_ClassLoaded, result.code(), result.msg());
            })));
}

void ViewBanjiMgr::createBJ(QString cn, QString tn)
{
    WebApiClass::CreateClassParams params;
    params.platform = kPlatform;
    params.nickname = tn;
    params.banji_name = cn;
    addRequest(QStringLiteral("createBJ"),
        m_pClassApi->createClass(
            &params, ViewContinuation::of<ViewBanjiMgr>([](ViewBanjiMgr* self, QNetworkReply* reply) {
                WebApiCreateClassResult result(reply);
                if (result.code() == LNJsonResult::CodeSuccess) {
                    auto* item = new ViewBanjiMgrListItem;
                    item->setBid(result.bid());
                    item->setBanji_code(result.banji_code());
                    item->setBanji_name(result.banji_name());
                    item->setGrade_id(QStringLiteral("0"));
                    item->setClassid(QStringLiteral("0"));
                    item->setSchool_code(result.school_code());
                    item->setSchool_name(result.school_name());
                    item->setMember_count(0);
                    self->m_pClassedModel->append(item);
                }
                self->removeRequest(QStringLiteral("createBJ"), result.code(), false);
                emit self->stateNotify(NTS_ClassCreated, result.code(), result.msg());
            })));
}

void ViewBanjiMgr::loadClassMember(int bid, int page, int pagesize)
{
    WebApiClass::ClassMemberListParams params;
    params.platform = kPlatform;
    params.bid = QString::number(bid);
    params.page = QString::number(page);
    params.page_size = QString::number(pagesize);
    addRequest(QStringLiteral("loadClassMember"),
        m_pClassApi->getClassMemberList(
            &params, ViewContinuation::of<ViewBanjiMgr>([](ViewBanjiMgr* self, QNetworkReply* reply) {
                WebApiClassMemberListResult result(reply);
                if (result.code() == LNJsonResult::CodeSuccess) {
                    // Later: the screen shows the old page until it hears of the new one.
                    for (ViewBanjiMgrClassMemberItem* gone : qAsConst(self->m_lstClassMember))
                        gone->deleteLater();
                    self->m_lstClassMember.clear();
                    for (const auto& r : result.items()) {
                        auto* item = new ViewBanjiMgrClassMemberItem;
                        item->setNickname(r.nickname);
                        item->setUid(r.uid);
                        item->setAvatar(r.avatar);
                        self->m_lstClassMember.append(item);
                    }
                    self->m_nClassMemberTotal = result.total();
                }
                self->removeRequest(QStringLiteral("loadClassMember"), result.code(), false);
                emit self->stateNotify(NTS_MemberLoaded, result.code(), result.msg());
            })));
}

ViewBanjiMgrListItem* ViewBanjiMgr::findClass(int bid) const
{
    if (bid == 0)
        return nullptr;
    for (ViewBanjiMgrListItem* item : m_pClassedModel->items()) {
        if (!item->isAddItem() && item->bid().toInt() == bid)
            return item;
    }
    return nullptr;
}

QString ViewBanjiMgr::qrCodeFilePath(const QString& folder, const QString& code)
{
    // The code comes from the server and becomes part of a file name: only a
    // plain name of letters, digits, "-" and "_" is used as it is.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    QString name = code;
    if (!plain.match(code).hasMatch())
        name = QStringLiteral("x")
            + QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QStringLiteral("%1/code_%2.jpg").arg(folder, name);
}

QUrl ViewBanjiMgr::getClassQRCode(int bid)
{
    const ViewBanjiMgrListItem* item = findClass(bid);
    if (!item)
        return QUrl();
    const QString folder = QStringLiteral("%1/bjqrcode").arg(AppGlobal::instance()->userDataPath());
    const QString file = qrCodeFilePath(folder, item->banji_code());
    if (!Toolset::makeQRImage(item->banji_code(), file, 300)) {
        qCWarning(lcViews) << "class QR image not written:" << file;
        return QUrl();
    }
    return QUrl::fromLocalFile(file);
}

void ViewBanjiMgr::deleteBJ(int bid)
{
    addRequest(QStringLiteral("deleteBJ"),
        m_pClassApi->deleteClass(
            kPlatform, bid, ViewContinuation::of<ViewBanjiMgr>([bid](ViewBanjiMgr* self, QNetworkReply* reply) {
                LNJsonResult result(reply);
                if (result.code() == LNJsonResult::CodeSuccess) {
                    self->m_pClassedModel->removeFirst(
                        [bid](ViewBanjiMgrListItem* item) { return !item->isAddItem() && item->bid().toInt() == bid; });
                }
                self->removeRequest(QStringLiteral("deleteBJ"), result.code(), false);
                emit self->stateNotify(NTS_ClassDeleted, result.code(), result.msg());
            })));
}
