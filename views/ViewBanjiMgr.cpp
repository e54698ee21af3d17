/*
 * Implements the class-management view. Requests go through the inherited request scope under
 * fixed keys, and each success step turns reply records into QObject items that QML reads through
 * the properties. The class grid starts with a placeholder tile: loaded and created classes go
 * after it, and lookups and deletions skip it. Grades and school classes load as a two-request
 * chain that loaded flags resume. Members replace the previous page, and a class's QR code is
 * rendered into a file under the user data folder.
 */
#include "views/ViewBanjiMgr.h"

#include "LNTools/LNChildList.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNRequestScope.h"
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
// Passed as the platform argument of the grade, school-class, create, member and delete requests.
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
    // Member items are built without a parent in loadClassMember, so the view deletes them itself;
    // the grade and class items have the view as parent.
    qDeleteAll(m_lstClassMember);
    m_lstClassMember.clear();
    // Deleted before QObject's destructor runs; the model owns its items, so the tiles go with it.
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
        // First call: only the grade request is sent. Its completion calls onInternalValuesStep,
        // which re-enters loadInternalValues past this branch to fetch the school classes.
        requests()->load<WebApiGradeListResult>(
            QStringLiteral("loadInternalGrade"),
            [this](int code, const QVariant& msg) {
                emit internalGradeLoaded(code, msg.toString());
                onInternalValuesStep(code, msg.toString());
            },
            [this](const LNHttpCallback& done) { return m_pClassApi->getGradeList(kPlatform, done); },
            [this](WebApiGradeListResult& result) {
                for (const auto& r : result.items()) {
                    auto* item = new BanjiInternalGradeListItem(this);
                    item->setId(r.id);
                    item->setGrade_name(r.grade_name);
                    m_lstInternalGrade.append(item);
                }
                m_bGradesLoaded = true;
            });
        return;
    }
    // Both lists are present: nothing is sent, and the end of the chain is reported at once as a
    // success.
    if (m_bClassesLoaded) {
        emit stateNotify(NTS_InternalValuesLoaded, LNJsonResult::CodeSuccess, QVariant());
        return;
    }
    // Sent only once grades are loaded. Its callback re-enters loadInternalValues, which then
    // takes the branch above and reports the end.
    requests()->load<WebApiInternalClassListResult>(
        QStringLiteral("loadInternalClass"),
        [this](int code, const QVariant& msg) {
            emit internalClassLoaded(code, msg.toString());
            onInternalValuesStep(code, msg.toString());
        },
        [this](const LNHttpCallback& done) { return m_pClassApi->getInternalClassList(kPlatform, done); },
        [this](WebApiInternalClassListResult& result) {
            for (const auto& r : result.items()) {
                auto* item = new BanjiInternalClassListItem(this);
                item->setId(r.id);
                item->setClass_name(r.class_name);
                m_lstInternalClass.append(item);
            }
            m_bClassesLoaded = true;
        });
}

void ViewBanjiMgr::onInternalValuesStep(int c, const QString& msg)
{
    // A failed step ends the chain with its code and message. The failed list's flag stays false,
    // so the next loadInternalValues retries from that list.
    if (c != LNJsonResult::CodeSuccess) {
        emit stateNotify(NTS_InternalValuesLoaded, c, msg);
        return;
    }
    loadInternalValues();
}

void ViewBanjiMgr::cancelInternalValuesLoad()
{
    // Both keys are cancelled because only one step is in flight at a time and the caller need not
    // know which.
    requests()->cancel(QStringLiteral("loadInternalGrade"));
    requests()->cancel(QStringLiteral("loadInternalClass"));
}

void ViewBanjiMgr::loadClassed()
{
    requests()->load<WebApiClassListResult>(
        QStringLiteral("loadClassed"), NTS_ClassLoaded,
        [this](const LNHttpCallback& done) { return m_pClassApi->getClassList(2, 2, done); },
        [this](WebApiClassListResult& result) {
            // New tiles go after those already in the model, the placeholder included; the model
            // is not cleared first.
            QList<ViewBanjiMgrListItem*> items;
            for (const auto& r : result.items())
                items.append(ViewBanjiMgrListItem::fromRecord(r));
            m_pClassedModel->append(items);
            emit classedModelChanged();
        },
        LNRequestScope::ShowFailure);
}

void ViewBanjiMgr::createBJ(QString cn, QString tn)
{
    WebApiClass::CreateClassParams params;
    params.platform = kPlatform;
    params.nickname = tn;
    params.banji_name = cn;
    requests()->send<WebApiCreateClassResult>(
        QStringLiteral("createBJ"), NTS_ClassCreated,
        [this, &params](const LNHttpCallback& done) { return m_pClassApi->createClass(&params, done); },
        [this](WebApiCreateClassResult& result) {
            // The tile is built from the create reply; grade_id and classid are set to "0" and
            // member_count to 0 rather than read from it.
            auto* item = new ViewBanjiMgrListItem;
            item->setBid(result.bid());
            item->setBanji_code(result.banji_code());
            item->setBanji_name(result.banji_name());
            item->setGrade_id(QStringLiteral("0"));
            item->setClassid(QStringLiteral("0"));
            item->setSchool_code(result.school_code());
            item->setSchool_name(result.school_name());
            item->setMember_count(0);
            m_pClassedModel->append(item);
        });
}

void ViewBanjiMgr::loadClassMember(int bid, int page, int pagesize)
{
    WebApiClass::ClassMemberListParams params;
    params.platform = kPlatform;
    // The numbers go out as decimal strings: bid 12, page 1 and pagesize 20 become "12", "1" and
    // "20".
    params.bid = QString::number(bid);
    params.page = QString::number(page);
    params.page_size = QString::number(pagesize);
    requests()->load<WebApiClassMemberListResult>(
        QStringLiteral("loadClassMember"), NTS_MemberLoaded,
        [this, &params](const LNHttpCallback& done) { return m_pClassApi->getClassMemberList(&params, done); },
        [this](WebApiClassMemberListResult& result) {
            // Later: the screen shows the old page until it hears of the new one.
            QList<ViewBanjiMgrClassMemberItem*> members;
            for (const auto& r : result.items()) {
                auto* item = new ViewBanjiMgrClassMemberItem;
                item->setNickname(r.nickname);
                item->setUid(r.uid);
                item->setAvatar(r.avatar);
                members.append(item);
            }
            LNChildList::replaceLater(m_lstClassMember, members);
            m_nClassMemberTotal = result.total();
        });
}

ViewBanjiMgrListItem* ViewBanjiMgr::findClass(int bid) const
{
    if (bid == 0)
        return nullptr;
    for (ViewBanjiMgrListItem* item : m_pClassedModel->items()) {
        // Bids are compared as integers, so "012" matches 12. A non-numeric bid converts to 0,
        // which the early return keeps from matching.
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
    // Example: "AB_12" is used as it is and gives code_AB_12.jpg. "a/b", or a 65-character code,
    // becomes "x" plus the 40 hex digits of its SHA-1, so the name stays one path part of fixed
    // length.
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
    // The image is written again on every call, so the file matches the class code held at the
    // time of this call.
    if (!Toolset::makeQRImage(item->banji_code(), file, 300)) {
        qCWarning(lcViews) << "class QR image not written:" << file;
        return QUrl();
    }
    return QUrl::fromLocalFile(file);
}

void ViewBanjiMgr::deleteBJ(int bid)
{
    requests()->send<LNJsonResult>(
        QStringLiteral("deleteBJ"), NTS_ClassDeleted,
        [this, bid](const LNHttpCallback& done) { return m_pClassApi->deleteClass(kPlatform, bid, done); },
        [this, bid](LNJsonResult&) {
            // On success only the first matching tile is removed, never the placeholder; a failure
            // leaves the grid as it is and is reported through NTS_ClassDeleted.
            m_pClassedModel->removeFirst(
                [bid](ViewBanjiMgrListItem* item) { return !item->isAddItem() && item->bid().toInt() == bid; });
        });
}
