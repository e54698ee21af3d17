#pragma once
#include "views/ViewBanjiMgrListItem.h"
#include "views/ViewBase.h"
#include "views/ViewZuoyeMgrBJZYListModel.h"
#include "views/ViewZuoyeMgrXSZYListModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class WebApiClass;
class WebApiTeacher;

// Homework of the teacher's classes: assigning, listing and deleting it, and
// reviewing the students' submissions page by page with stars and a remark.
class ViewZuoyeMgr : public ViewBase
{
    Q_OBJECT
    Q_PROPERTY(QList<ViewBanjiMgrListItem*> classList READ classList WRITE setClassList)
    Q_PROPERTY(ViewZuoyeMgrBJZYListModel* zyList READ zyList CONSTANT)
    Q_PROPERTY(int bjzyTotal READ bjzyTotal WRITE setBjzyTotal)
    Q_PROPERTY(ViewZuoyeMgrXSZYListModel* xszyList READ xszyList CONSTANT)
    Q_PROPERTY(int xszyTotal READ xszyTotal WRITE setXszyTotal)
    Q_PROPERTY(QString xszyDomain READ xszyDomain WRITE setXszyDomain)
    // How many submissions of the loaded page carry a review.
    Q_PROPERTY(int xszyReviewedCount READ xszyReviewedCount NOTIFY xszyReviewedCountChanged)

public:
    enum NotifyState {
        NTS_ClassLoaded = 0,
        NTS_ZuoyeSubmit = 1,
        NTS_ZuoyeLoaded = 2,
        NTS_ZuoyeDelete = 3,
        NTS_XSZYLoaded = 4,
        NTS_XSZYPJFinish = 5
    };
    Q_ENUM(NotifyState)

    // Every homework list request asks for this many.
    static constexpr int kHomeworkPageSize = 200;

    explicit ViewZuoyeMgr(QObject* parent = nullptr);
    ~ViewZuoyeMgr() override;

    QList<ViewBanjiMgrListItem*> classList() const { return m_lstClass; }
    // Takes the items over; those no longer listed are deleted.
    void setClassList(const QList<ViewBanjiMgrListItem*>& list);
    ViewZuoyeMgrBJZYListModel* zyList() const { return m_pZyList; }
    int bjzyTotal() const { return m_nBjzyTotal; }
    void setBjzyTotal(int total) { m_nBjzyTotal = total; }
    ViewZuoyeMgrXSZYListModel* xszyList() const { return m_pXszyList; }
    int xszyTotal() const { return m_nXszyTotal; }
    void setXszyTotal(int total) { m_nXszyTotal = total; }
    QString xszyDomain() const { return m_strXszyDomain; }
    void setXszyDomain(const QString& domain) { m_strXszyDomain = domain; }
    int xszyReviewedCount() const;

    Q_INVOKABLE void loadClasses();
    Q_INVOKABLE void buzhiZY(int bid, QString remark);
    Q_INVOKABLE void loadBJZY(int bid, int page);
    Q_INVOKABLE void deleteBJZY(int workid);
    Q_INVOKABLE void loadXSZY(int workid, int page, int pagesize);
    Q_INVOKABLE void pingJiaXSZY(int workid, int sid, QString remark, int star);

    // A submission of the loaded page (owned by the list), or null.
    Q_INVOKABLE ViewZuoyeMgrXSZYItem* xszyItem(int row) const;
    // Addresses of the submitted images of a row of the loaded page.
    Q_INVOKABLE QStringList fileUrls(int row) const;
    // The first row after `row` of the loaded page without a review, else -1.
    Q_INVOKABLE int nextUnreviewedRow(int row) const;
    // A remark being written, kept while this view lives so that leaving the
    // review screen loses nothing; a successful review drops it.
    Q_INVOKABLE void setDraft(int workid, const QString& uid, const QString& remark, int star);
    // {"remark", "star"} of the draft, or an empty map when there is none.
    Q_INVOKABLE QVariantMap draft(int workid, const QString& uid) const;

signals:
    void xszyReviewedCountChanged();

private:
    static QString draftKey(int workid, const QString& uid);

    WebApiTeacher* m_pTeacherApi = nullptr;
    WebApiClass* m_pClassApi = nullptr;
    QList<ViewBanjiMgrListItem*> m_lstClass;
    ViewZuoyeMgrBJZYListModel* m_pZyList = nullptr;
    int m_nBjzyTotal = 0;
    ViewZuoyeMgrXSZYListModel* m_pXszyList = nullptr;
    int m_nXszyTotal = 0;
    QString m_strXszyDomain;
    QHash<QString, QVariantMap> m_mapDrafts;
};
