#pragma once
#include "views/BanjiInternalClassListItem.h"
#include "views/BanjiInternalGradeListItem.h"
#include "views/ViewBanjiMgrClassMemberItem.h"
#include "views/ViewBanjiMgrListModel.h"
#include "views/ViewBase.h"

#include <QList>
#include <QString>
#include <QUrl>

class WebApiClass;

// The teacher's classes: the class grid, creating and dissolving classes, the
// members page by page, and the QR code of a class code.
class ViewBanjiMgr : public ViewBase
{
    Q_OBJECT
    Q_PROPERTY(ViewBanjiMgrListModel* classedModel READ classedModel WRITE setClassedModel NOTIFY classedModelChanged)
    Q_PROPERTY(QList<BanjiInternalGradeListItem*> internalGradeList READ internalGradeList)
    Q_PROPERTY(QList<BanjiInternalClassListItem*> internalClassList READ internalClassList)
    Q_PROPERTY(QList<ViewBanjiMgrClassMemberItem*> classMemberList READ classMemberList)
    Q_PROPERTY(int classMemberTotal READ classMemberTotal)

public:
    enum NotifyType {
        NTS_InternalValuesLoaded = 0,
        NTS_ClassLoaded = 1,
        NTS_ClassCreated = 2,
        NTS_MemberLoaded = 3,
        NTS_ClassDeleted = 4
    };
    Q_ENUM(NotifyType)

    explicit ViewBanjiMgr(QObject* parent = nullptr);
    ~ViewBanjiMgr() override;

    ViewBanjiMgrListModel* classedModel() const { return m_pClassedModel; }
    // Takes the model over; the previous one is deleted with its items.
    void setClassedModel(ViewBanjiMgrListModel* model);
    QList<BanjiInternalGradeListItem*> internalGradeList() const { return m_lstInternalGrade; }
    QList<BanjiInternalClassListItem*> internalClassList() const { return m_lstInternalClass; }
    QList<ViewBanjiMgrClassMemberItem*> classMemberList() const { return m_lstClassMember; }
    int classMemberTotal() const { return m_nClassMemberTotal; }

    // Grades, then the school's classes; each list is loaded once, so a call
    // after a failure resumes where the chain stopped.
    Q_INVOKABLE void loadInternalValues();
    Q_INVOKABLE void cancelInternalValuesLoad();
    Q_INVOKABLE void loadClassed();
    Q_INVOKABLE void createBJ(QString cn, QString tn);
    Q_INVOKABLE void loadClassMember(int bid, int page, int pagesize);
    // Writes the class code's QR image under "userdata/bjqrcode" and returns
    // its file URL; empty for the placeholder, an unknown class or a failed write.
    Q_INVOKABLE QUrl getClassQRCode(int bid);
    Q_INVOKABLE void deleteBJ(int bid);

    // The QR file of a class code inside `folder`: "code_<code>.jpg" for a
    // plain code, a digest of the code for anything that is not a plain name.
    static QString qrCodeFilePath(const QString& folder, const QString& code);

signals:
    void classedModelChanged();
    void internalGradeLoaded(int c, QString msg);
    void internalClassLoaded(int c, QString msg);

private:
    // The chain's next step after a list arrived, or its end.
    void onInternalValuesStep(int c, const QString& msg);
    ViewBanjiMgrListItem* findClass(int bid) const;

    WebApiClass* m_pClassApi = nullptr;
    ViewBanjiMgrListModel* m_pClassedModel = nullptr;
    QList<BanjiInternalGradeListItem*> m_lstInternalGrade;
    QList<BanjiInternalClassListItem*> m_lstInternalClass;
    QList<ViewBanjiMgrClassMemberItem*> m_lstClassMember;
    int m_nClassMemberTotal = 0;
    bool m_bGradesLoaded = false;
    bool m_bClassesLoaded = false;
};
