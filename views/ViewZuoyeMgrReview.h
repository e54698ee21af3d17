#pragma once
#include "views/ViewZuoyeMgrXSZYItem.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class ViewZuoyeMgr;

// The review of one submission at a time (QML: `crtoView.review`): the
// submission shown, its stars and remark, the sending, the move to the next
// submission without a review, and the drafts of every submission touched while
// the homework view lives, so that leaving the review screen loses nothing.
// The screen binds to it and sets `stars` and `remark`; a change to either
// keeps the draft, a successful review drops it.
class ViewZuoyeMgrReview : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int workid READ workid NOTIFY itemChanged)
    Q_PROPERTY(int row READ row NOTIFY itemChanged)
    Q_PROPERTY(ViewZuoyeMgrXSZYItem* item READ item NOTIFY itemChanged)
    Q_PROPERTY(QStringList urls READ urls NOTIFY itemChanged)
    Q_PROPERTY(int stars READ stars WRITE setStars NOTIFY starsChanged)
    Q_PROPERTY(QString remark READ remark WRITE setRemark NOTIFY remarkChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    // Whether the review being sent came from the keyboard (then the next one opens).
    Q_PROPERTY(bool viaKeyboard READ viaKeyboard NOTIFY sendingChanged)

public:
    explicit ViewZuoyeMgrReview(ViewZuoyeMgr* view);

    int workid() const { return m_nWorkid; }
    int row() const { return m_nRow; }
    ViewZuoyeMgrXSZYItem* item() const { return m_pItem; }
    QStringList urls() const { return m_lstUrls; }
    int stars() const { return m_nStars; }
    // Ignored while a review is being sent.
    void setStars(int stars);
    QString remark() const { return m_strRemark; }
    void setRemark(const QString& remark);
    bool sending() const { return m_bSending; }
    bool viaKeyboard() const { return m_bViaKeyboard; }

    // Shows row `row` of the loaded page of homework `workid`, with its draft
    // when there is one, after keeping the draft of the one shown before.
    Q_INVOKABLE void open(int workid, int row);
    // The reason the review cannot be sent ("请输入评语！", "请进行星级评价！"), or "".
    Q_INVOKABLE QString check() const;
    // Sends the review (finished() follows); returns check()'s reason instead
    // when it cannot go, and "" when sent or already sending.
    Q_INVOKABLE QString send(bool viaKeyboard);
    // Opens the first submission after the current row of the loaded page
    // without a review; false when there is none (the next page may have one).
    Q_INVOKABLE bool next();
    // Keeps the draft and shows nothing.
    Q_INVOKABLE void leave();

    // A remark being written of submission `uid` of homework `workid`; an
    // empty remark without stars is no draft.
    void setDraft(int workid, const QString& uid, const QString& remark, int star);
    // {"remark", "star"} of the draft, or an empty map when there is none.
    QVariantMap draft(int workid, const QString& uid) const;
    void dropDraft(int workid, const QString& uid);

signals:
    void itemChanged();
    void starsChanged();
    void remarkChanged();
    void sendingChanged();
    // The answer to send(): code and message as in stateNotify. After a
    // success nothing is shown any more.
    void finished(int code, QVariant message);

private:
    void keepDraft();
    void show(ViewZuoyeMgrXSZYItem* item, int row);
    void onStateNotify(int id, int code, const QVariant& message);

    ViewZuoyeMgr* m_pView = nullptr;
    int m_nWorkid = 0;
    int m_nRow = -1;
    QPointer<ViewZuoyeMgrXSZYItem> m_pItem;
    QStringList m_lstUrls;
    int m_nStars = 0;
    QString m_strRemark;
    bool m_bSending = false;
    bool m_bViaKeyboard = false;
    bool m_bFilling = false; // open() setting stars and remark: not the teacher's edit
    QHash<QString, QVariantMap> m_mapDrafts;
};
