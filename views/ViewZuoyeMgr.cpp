/*
 * Runs the teacher's homework screens: loading classes, assigning, listing and deleting a class's
 * homework, and loading and reviewing student submissions page by page. Each request goes through
 * the view's request scope under its own key and notify id. The apply steps refill the two list
 * models QML binds to and store the totals and the image domain. A review patches its row in place
 * and emits dataChanged, which drives xszyReviewedCountChanged. Unsent remarks live in a per-view
 * draft map keyed by homework and student.
 */
#include "views/ViewZuoyeMgr.h"

#include "LNTools/LNChildList.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNRequestScope.h"
#include "webapi/classes/WebApiClass.h"
#include "webapi/classes/WebApiClassListResult.h"
#include "webapi/classes/WebApiHomeworkerCheckListResult.h"
#include "webapi/classes/WebApiHomeworkerListResult.h"
#include "webapi/classes/WebApiHomeworkerResult.h"
#include "webapi/classes/WebApiTeacher.h"

#include <QDateTime>
#include <QQmlEngine>

namespace {
const QString kPlatform = QStringLiteral("2");
} // namespace

ViewZuoyeMgr::ViewZuoyeMgr(QObject* parent)
    : ViewBase(parent)
    , m_pTeacherApi(new WebApiTeacher(this, this))
    , m_pClassApi(new WebApiClass(this, this))
    , m_pZyList(new ViewZuoyeMgrBJZYListModel(this))
    , m_pXszyList(new ViewZuoyeMgrXSZYListModel(this))
{
    // The lists reach QML as arrays of their items.
    static const bool registered = [] {
        // Runs once per process, the first time any ViewZuoyeMgr is built, because the lambda
        // initialises a function-local static.
        qRegisterMetaType<QList<ViewBanjiMgrListItem*>>();
        qRegisterMetaType<QList<ViewZuoyeMgrXSZYFileItem*>>();
        return true;
    }();
    Q_UNUSED(registered)
    // Page changes and reviews both change the count.
    connect(m_pXszyList, &QAbstractItemModel::modelReset, this, &ViewZuoyeMgr::xszyReviewedCountChanged);
    connect(m_pXszyList, &QAbstractItemModel::rowsInserted, this, &ViewZuoyeMgr::xszyReviewedCountChanged);
    connect(m_pXszyList, &QAbstractItemModel::rowsRemoved, this, &ViewZuoyeMgr::xszyReviewedCountChanged);
    connect(m_pXszyList, &QAbstractItemModel::dataChanged, this, &ViewZuoyeMgr::xszyReviewedCountChanged);
}

ViewZuoyeMgr::~ViewZuoyeMgr()
{
    // Cuts the model-to-view connections first, so deleting the models below cannot send signals
    // into a view already being torn down.
    disconnect(m_pXszyList, nullptr, this, nullptr);
    delete m_pZyList;
    delete m_pXszyList;
    // Deletes the class items the view took over in setClassList.
    qDeleteAll(m_lstClass);
}

void ViewZuoyeMgr::setClassList(const QList<ViewBanjiMgrListItem*>& list)
{
    LNChildList::replace(this, m_lstClass, list);
}

int ViewZuoyeMgr::xszyReviewedCount() const
{
    int n = 0;
    for (const ViewZuoyeMgrXSZYItem* item : m_pXszyList->items())
        n += item->isReviewed() ? 1 : 0;
    return n;
}

void ViewZuoyeMgr::loadClasses()
{
    requests()->load<WebApiClassListResult>(
        QStringLiteral("loadClasses"), NTS_ClassLoaded,
        [this](const LNHttpCallback& done) { return m_pClassApi->getClassList(2, 2, done); },
        [this](WebApiClassListResult& result) {
            // Each record becomes a new ViewBanjiMgrListItem; setClassList then takes all of them
            // over at once.
            QList<ViewBanjiMgrListItem*> items;
            for (const auto& r : result.items())
                items.append(ViewBanjiMgrListItem::fromRecord(r));
            setClassList(items);
        });
}

void ViewZuoyeMgr::buzhiZY(int bid, QString remark)
{
    // The parameters reach assignHomework by address, and the type is "1" for every homework
    // assigned here.
    WebApiTeacher::AssignHomeworkParams params;
    params.platform = kPlatform;
    params.bid = QString::number(bid);
    params.type = QStringLiteral("1");
    params.remark = remark;
    // The apply step does nothing, so the homework list changes only when loadBJZY runs again.
    requests()->send<WebApiHomeworkerResult>(
        QStringLiteral("buzhiZY"), NTS_ZuoyeSubmit,
        [this, &params](const LNHttpCallback& done) { return m_pTeacherApi->assignHomework(&params, done); },
        [](WebApiHomeworkerResult&) {});
}

void ViewZuoyeMgr::loadBJZY(int bid, int page)
{
    WebApiTeacher::HomeworkListParams params;
    params.platform = kPlatform;
    params.bid = QString::number(bid);
    params.page = QString::number(page);
    // The page size is fixed at kHomeworkPageSize (200); QML only chooses the page.
    params.page_size = QString::number(kHomeworkPageSize);
    requests()->load<WebApiHomeworkerListResult>(
        QStringLiteral("loadBJZY"), NTS_ZuoyeLoaded,
        [this, &params](const LNHttpCallback& done) { return m_pTeacherApi->getHomeworkList(&params, done); },
        [this](WebApiHomeworkerListResult& result) {
            m_pZyList->remove(-1);
            for (const auto& r : result.items())
                m_pZyList->append(ViewZuoyeMgrBJZYItem::fromRecord(r));
            // The total is the reply's own count, not the number of rows held on this page.
            m_nBjzyTotal = result.total();
        });
}

void ViewZuoyeMgr::deleteBJZY(int workid)
{
    // The row is removed only in the apply step, after the reply has arrived, not when the request
    // is sent.
    requests()->send<LNJsonResult>(
        QStringLiteral("deleteBJZY"), NTS_ZuoyeDelete,
        [this, workid](const LNHttpCallback& done) { return m_pTeacherApi->deleteHomework(kPlatform, workid, done); },
        [this, workid](LNJsonResult&) {
            // Each row's text id is converted to int for the match, and only the first match is
            // removed; e.g. workid 42 removes the first row whose id is "42".
            m_pZyList->removeFirst([workid](ViewZuoyeMgrBJZYItem* item) { return item->id().toInt() == workid; });
        });
}

void ViewZuoyeMgr::loadXSZY(int workid, int page, int pagesize)
{
    WebApiTeacher::HomeworkCheckListParams params;
    params.platform = kPlatform;
    params.work_id = QString::number(workid);
    params.page = QString::number(page);
    params.page_size = QString::number(pagesize);
    requests()->load<WebApiHomeworkerCheckListResult>(
        QStringLiteral("loadXSZY"), NTS_XSZYLoaded,
        [this, &params](const LNHttpCallback& done) { return m_pTeacherApi->getHomeworkCheckList(&params, done); },
        [this](WebApiHomeworkerCheckListResult& result) {
            m_pXszyList->remove(-1);
            for (const auto& r : result.items())
                m_pXszyList->append(ViewZuoyeMgrXSZYItem::fromRecord(r));
            // The total and the image domain come from the same reply as the rows; fileUrls later
            // joins that domain with each file path.
            m_nXszyTotal = result.total();
            m_strXszyDomain = result.domain();
        });
}

void ViewZuoyeMgr::pingJiaXSZY(int workid, int sid, QString remark, int star)
{
    WebApiTeacher::RemarkHomeworkParams params;
    params.platform = kPlatform;
    params.work_id = QString::number(workid);
    params.sid = QString::number(sid);
    params.remark = remark;
    params.star = QString::number(star);
    requests()->send<LNJsonResult>(
        QStringLiteral("pingJiaXSZY"), NTS_XSZYPJFinish,
        [this, &params](const LNHttpCallback& done) { return m_pTeacherApi->remarkHomework(&params, done); },
        [this, workid, sid, remark, star](LNJsonResult& result) {
            // Rows carry the student id as text, so sid is matched in the same form; e.g. sid 7
            // matches uid "7".
            const QString uid = QString::number(sid);
            m_mapDrafts.remove(draftKey(workid, uid));
            const QList<ViewZuoyeMgrXSZYItem*>& rows = m_pXszyList->items();
            // Only the first row with that uid is patched before the loop stops; a uid not on the
            // loaded page changes nothing.
            for (int row = 0; row < rows.size(); ++row) {
                ViewZuoyeMgrXSZYItem* item = rows.at(row);
                if (item->uid() != uid)
                    continue;
                // The server's clock; the client's only when the reply carries none.
                const qint64 reviewed = result.time() > 0 ? result.time() : QDateTime::currentSecsSinceEpoch();
                item->setStar_rating(QString::number(star));
                item->setWork_remark(remark);
                // The review time is stored as seconds text; e.g. a reply time of 0 falls back to
                // the client's current seconds.
                item->setStoredPostTime(QString::number(reviewed));
                const QModelIndex index = m_pXszyList->index(row);
                // dataChanged for this one row refreshes its delegate and, through the
                // constructor's connection, emits xszyReviewedCountChanged.
                emit m_pXszyList->dataChanged(index, index);
                break;
            }
        });
}

ViewZuoyeMgrXSZYItem* ViewZuoyeMgr::xszyItem(int row) const
{
    ViewZuoyeMgrXSZYItem* item = m_pXszyList->at(row);
    if (item) // the list keeps it: QML must never collect it
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

QStringList ViewZuoyeMgr::fileUrls(int row) const
{
    QStringList urls;
    // A row with no item gives an empty list; e.g. domain "D" with paths "a.jpg" and "b.jpg" gives
    // "D/a.jpg" and "D/b.jpg".
    if (const ViewZuoyeMgrXSZYItem* item = m_pXszyList->at(row)) {
        for (const ViewZuoyeMgrXSZYFileItem* file : item->files())
            urls.append(QStringLiteral("%1/%2").arg(m_strXszyDomain, file->path()));
    }
    return urls;
}

int ViewZuoyeMgr::nextUnreviewedRow(int row) const
{
    const QList<ViewZuoyeMgrXSZYItem*>& rows = m_pXszyList->items();
    // qMax starts the search at 0 for row -1 or lower; e.g. rows reviewed, unreviewed, reviewed
    // give 1 from row 0 and -1 from row 1.
    for (int i = qMax(0, row + 1); i < rows.size(); ++i) {
        if (!rows.at(i)->isReviewed())
            return i;
    }
    return -1;
}

QString ViewZuoyeMgr::draftKey(int workid, const QString& uid)
{
    // Joins the two parts with a slash; e.g. workid 12 and uid "7" give "12/7".
    return QStringLiteral("%1/%2").arg(workid).arg(uid);
}

void ViewZuoyeMgr::setDraft(int workid, const QString& uid, const QString& remark, int star)
{
    // A draft with no text and no positive star is removed rather than stored; e.g. remark "" with
    // star 0.
    if (remark.isEmpty() && star <= 0) {
        m_mapDrafts.remove(draftKey(workid, uid));
        return;
    }
    // insert overwrites any earlier draft under the same key, so only the latest remark and star
    // are kept.
    m_mapDrafts.insert(
        draftKey(workid, uid), QVariantMap { { QStringLiteral("remark"), remark }, { QStringLiteral("star"), star } });
}

QVariantMap ViewZuoyeMgr::draft(int workid, const QString& uid) const
{
    // For an unknown key, value yields a default-constructed, empty QVariantMap.
    return m_mapDrafts.value(draftKey(workid, uid));
}
