/*
 * Holds the review of one submission at a time for the homework view that parents it: the item and
 * row shown, its stars and remark, a sending flag and a hash of drafts keyed by "workid/uid".
 * Edits through setStars and setRemark store a draft via keepDraft. open, next and leave store the
 * current draft before show swaps in another item and refills stars and remark from that item's
 * draft or its own review fields. send validates with check and asks the view to post the review;
 * onStateNotify ends the send on the view's finish notice and, on success, clears the shown item.
 */
#include "views/ViewZuoyeMgrReview.h"
#include "views/ViewZuoyeMgr.h"

#include "LNTools/LNJsonResult.h"

namespace {
const QString kRemark = QStringLiteral("remark");
const QString kStar = QStringLiteral("star");

// Key of the draft hash: workid 12 and uid "345" give "12/345", so the same uid under another
// homework keeps a separate draft.
QString draftKey(int workid, const QString& uid)
{
    return QStringLiteral("%1/%2").arg(workid).arg(uid);
}
} // namespace

ViewZuoyeMgrReview::ViewZuoyeMgrReview(ViewZuoyeMgr* view)
    : QObject(view)
    , m_pView(view)
{
    connect(view, &ViewBase::stateNotify, this, &ViewZuoyeMgrReview::onStateNotify);
}

void ViewZuoyeMgrReview::setStars(int stars)
{
    // While sending, star changes are dropped; an unchanged value emits nothing and stores no
    // draft.
    if (m_bSending || stars == m_nStars)
        return;
    m_nStars = stars;
    emit starsChanged();
    // keepDraft does nothing while show is filling, so values loaded from a draft or the item are
    // not written back as a new draft.
    keepDraft();
}

void ViewZuoyeMgrReview::setRemark(const QString& remark)
{
    if (remark == m_strRemark)
        return;
    m_strRemark = remark;
    emit remarkChanged();
    keepDraft();
}

void ViewZuoyeMgrReview::open(int workid, int row)
{
    // Runs before m_nWorkid changes, so the previous submission's draft lands under its own
    // homework's key.
    keepDraft();
    m_nWorkid = workid;
    show(m_pView->xszyItem(row), row);
}

QString ViewZuoyeMgrReview::check() const
{
    if (m_strRemark.trimmed().isEmpty())
        return QStringLiteral("请输入评语！");
    // 0, the value of an unrated submission, fails here, as does any value outside 1 to 5.
    if (m_nStars < 1 || m_nStars > 5)
        return QStringLiteral("请进行星级评价！");
    return QString();
}

QString ViewZuoyeMgrReview::send(bool viaKeyboard)
{
    // A second send while one is pending, or a send with nothing shown, does nothing and returns
    // "" just like a started send.
    if (m_bSending || !m_pItem)
        return QString();
    const QString reason = check();
    if (!reason.isEmpty())
        return reason;
    // Stored before the request, so a failed send leaves the typed review in place for another
    // try.
    keepDraft();
    m_bSending = true;
    m_bViaKeyboard = viaKeyboard;
    emit sendingChanged();
    m_pView->pingJiaXSZY(m_nWorkid, m_pItem->uid().toInt(), m_strRemark.trimmed(), m_nStars);
    return QString();
}

bool ViewZuoyeMgrReview::next()
{
    // After the shown item is destroyed, m_nRow is -1 and is passed as is; a negative result means
    // no such row, and the current review stays shown.
    const int row = m_pView->nextUnreviewedRow(m_nRow);
    if (row < 0)
        return false;
    open(m_nWorkid, row);
    return true;
}

void ViewZuoyeMgrReview::leave()
{
    keepDraft();
    show(nullptr, -1);
}

void ViewZuoyeMgrReview::setDraft(int workid, const QString& uid, const QString& remark, int star)
{
    // An empty remark with stars 0 or less is no draft and removes any stored one; a remark of
    // only spaces still counts as a draft.
    if (remark.isEmpty() && star <= 0) {
        m_mapDrafts.remove(draftKey(workid, uid));
        return;
    }
    m_mapDrafts.insert(draftKey(workid, uid), QVariantMap { { kRemark, remark }, { kStar, star } });
}

QVariantMap ViewZuoyeMgrReview::draft(int workid, const QString& uid) const
{
    return m_mapDrafts.value(draftKey(workid, uid));
}

void ViewZuoyeMgrReview::dropDraft(int workid, const QString& uid)
{
    m_mapDrafts.remove(draftKey(workid, uid));
}

void ViewZuoyeMgrReview::keepDraft()
{
    if (m_pItem && !m_bFilling)
        setDraft(m_nWorkid, m_pItem->uid(), m_strRemark, m_nStars);
}

void ViewZuoyeMgrReview::show(ViewZuoyeMgrXSZYItem* item, int row)
{
    // Cuts the destroyed handler of the previous item, so its later deletion cannot reset the row
    // of the new one.
    if (m_pItem)
        disconnect(m_pItem, nullptr, this, nullptr);
    m_pItem = item;
    m_nRow = row;
    m_lstUrls = item ? m_pView->fileUrls(row) : QStringList();
    if (item) {
        // Another page replaces the rows: the next submission is looked for from its start.
        connect(item, &QObject::destroyed, this, [this]() {
            m_nRow = -1;
            emit itemChanged();
        });
    }
    const QVariantMap d = item ? draft(m_nWorkid, item->uid()) : QVariantMap();
    m_bFilling = true;
    setRemark(d.contains(kRemark) ? d.value(kRemark).toString() : (item ? item->work_remark() : QString()));
    // The server sends the stars as text; from here on they are a number.
    m_nStars = d.contains(kStar) ? d.value(kStar).toInt() : (item ? item->star_rating().toInt() : 0);
    emit starsChanged();
    m_bFilling = false;
    emit itemChanged();
}

void ViewZuoyeMgrReview::onStateNotify(int id, int code, const QVariant& message)
{
    // Only the review finish notice counts, and only while a send of this object is pending.
    if (id != ViewZuoyeMgr::NTS_XSZYPJFinish || !m_bSending)
        return;
    m_bSending = false;
    // On failure the item, stars and remark stay shown for another try.
    if (code == LNJsonResult::CodeSuccess) {
        // Sent: nothing of it is a draft any more.
        if (m_pItem)
            disconnect(m_pItem, nullptr, this, nullptr);
        m_pItem = nullptr;
        emit itemChanged();
    }
    emit sendingChanged();
    emit finished(code, message);
}
