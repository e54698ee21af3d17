#pragma once
#include <functional>

#include "LNTools/LNQuickWindow.h"
#include "windows/lessons/LessonCatalogue.h"
#include "windows/lessons/LessonCopybooks.h"
#include "windows/lessons/LessonPosture.h"
#include "windows/lessons/LessonStrokes.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

class AppGlobal;
class LNRequestScope;
class WebApiMaterials;
class WebApiSchool;
class WebApiUser;

// The main window: navigation between the fixed content views, the title-bar
// actions (password, feedback, video host, contact, cache), the end of an
// expired sign-in and the exit notice. The lesson loaders are its own helpers
// (windows/lessons/); the window forwards their interface to QML.
class WndMain : public LNQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(int kwcs READ kwcs NOTIFY kwcsChanged)
    Q_PROPERTY(QList<KWMLItem*> kwmlList READ kwmlList NOTIFY kwmlListChanged)
    Q_PROPERTY(QList<WebApiKWML2Item*> kwml2List READ kwml2List NOTIFY kwml2ListChanged)
    Q_PROPERTY(QList<WebApiKWML3Item*> kwml3List READ kwml3List NOTIFY kwml3ListChanged)
    Q_PROPERTY(WebApiKWML3ContentItem* kwml3Content READ kwml3Content NOTIFY kwml3ContentChanged)
    Q_PROPERTY(KWMLItem* kwml READ kwml NOTIFY kwmlChanged)
    Q_PROPERTY(QList<KWFZItem*> mlfzList READ mlfzList NOTIFY mlfzListChanged)
    Q_PROPERTY(WebApiKWFZ2Result* mlfz2List READ mlfz2List NOTIFY mlfz2ListChanged)
    Q_PROPERTY(QList<KWZTJGItem*> kwztjg READ kwztjg NOTIFY kwztjgChanged)
    Q_PROPERTY(QList<WebApiYingbiBushouListItem*> ppbsList READ ppbsList NOTIFY ppbsListChanged)
    Q_PROPERTY(QList<WebApiYingbiBihuaItem*> ybbhList READ ybbhList NOTIFY ybbhListChanged)
    Q_PROPERTY(QList<WebApiYingbiBihuaSubCate*> fhbhList READ fhbhList NOTIFY fhbhListChanged)
    Q_PROPERTY(QList<WebApiMingtieZTListItem*> zitieList READ zitieList NOTIFY zitieListChanged)
    Q_PROPERTY(QString mingtieLocalPath READ mingtieLocalPath CONSTANT)

public:
    // Values are part of the QML interface.
    enum ViewType {
        VT_Main = 0,
        VT_Yingbishizi = 1,
        VT_NEWYBKWML = 2,
        VT_YBKWML01 = 3,
        VT_YBKWML02 = 4,
        VT_YBKWML03 = 5,
        VT_YBKW = 6,
        VT_ZuoziXL = 7,
        VT_ZuoziXLVideo = 8,
        VT_NONE = 100
    };
    Q_ENUM(ViewType)

    // Ids of stateNotify.
    enum NotifyState {
        NTS_ModPWD = 0,
        NTS_SendFeed = 1,
        NTS_KWMLLoaded = 2,
        NTS_KWMLFZLoaded = 3,
        NTS_KWZTJGSZLoaded = 4,
        NTS_ZZCatLoaded = 5,
        NTS_ZZWBCatLoaded = 6,
        NTS_ZZSecLoaded = 7,
        NTS_ZZWBSecLoaded = 8,
        NTS_PPBSLoaded = 9,
        NTS_YBBHLoaded = 10,
        NTS_MJMTLoaded = 11,
        NTS_MJMTImageDownloaded = 12
    };
    Q_ENUM(NotifyState)

    explicit WndMain(QWindow* parent = nullptr);
    ~WndMain() override;

    // The view file of a ViewType ("Views/ViewMain.qml"); empty for VT_NONE and any
    // value outside the table.
    static QString viewFile(int viewType);
    // The exit notice waits this long for the server before the program quits anyway.
    static constexpr int kExitNoticeWaitMs = 4000;

    int kwcs() const { return m_pCatalogue->kwcs(); }
    QList<KWMLItem*> kwmlList() const { return m_pCatalogue->kwmlList(); }
    QList<WebApiKWML2Item*> kwml2List() const { return m_pCatalogue->kwml2List(); }
    QList<WebApiKWML3Item*> kwml3List() const { return m_pCatalogue->kwml3List(); }
    WebApiKWML3ContentItem* kwml3Content() const { return m_pCatalogue->kwml3Content(); }
    KWMLItem* kwml() const { return m_pCatalogue->kwml(); }
    QList<KWFZItem*> mlfzList() const { return m_pCatalogue->mlfzList(); }
    WebApiKWFZ2Result* mlfz2List() const { return m_pCatalogue->mlfz2List(); }
    QList<KWZTJGItem*> kwztjg() const { return m_pCatalogue->kwztjg(); }
    QList<WebApiYingbiBushouListItem*> ppbsList() const { return m_pStrokes->ppbsList(); }
    QList<WebApiYingbiBihuaItem*> ybbhList() const { return m_pStrokes->ybbhList(); }
    QList<WebApiYingbiBihuaSubCate*> fhbhList() const { return m_pStrokes->fhbhList(); }
    QList<WebApiMingtieZTListItem*> zitieList() const { return m_pCopybooks->zitieList(); }
    QString mingtieLocalPath() const { return m_pCopybooks->localPath(); }
    // The local folder of a copybook: mingtieLocalPath + "/" + path + zuopin,
    // or empty when that would lie outside mingtieLocalPath.
    QString mingtieFolder(const QString& path, const QString& zuopin) const
    {
        return m_pCopybooks->folder(path, zuopin);
    }
    // "01.jpg" for page 1.
    static QString mingtiePageName(int page) { return LessonCopybooks::pageName(page); }

    WebApiMaterials* materialsApi() const { return m_pMaterialsApi; }

    // How the program starts again after a 401 (the start-up code gives
    // AppStartup::restartForNewLogin); false when it cannot.
    static void setProgramRestart(const std::function<bool()>& restart);
    // How the window ends the program (QCoreApplication::exit) and starts it again
    // (the program restart above). In-process tests replace them so that the
    // test runner itself neither quits nor restarts; empty functions restore them.
    static void setExitHandlerForTests(const std::function<void(int)>& handler);
    static void setRestartHandlerForTests(const std::function<bool()>& handler);
    // Reads the stroke-order page from another file (empty: the resource again).
    static void setFlashTemplatePathForTests(const QString& path);

public slots:
    // A 401 reply ends the sign-in: one message, then a fresh copy of the program.
    void tokenInvalid();

public:
    // The methods below keep the order QML and the lesson screens rely on.
    Q_INVOKABLE void goView(int popto, int pushto);
    Q_INVOKABLE void svrHostChange(QString url);
    Q_INVOKABLE void modifyPWD(QString pwd, QString npwd);
    Q_INVOKABLE void cancelModifyPWD();
    Q_INVOKABLE void openQQ(QString qq);
    Q_INVOKABLE void sendFeed(QString content);

    Q_INVOKABLE void loadMaterialsMulu(int yingbi_id) { m_pCatalogue->loadMaterialsMulu(yingbi_id); }
    Q_INVOKABLE void openKWML(int cs, QString number) { m_pCatalogue->openKWML(cs, number); }

    Q_INVOKABLE void clearCache(QString url);

    Q_INVOKABLE void openKWML2(int cs, WebApiKWML2WordItem* wi) { m_pCatalogue->openKWML2(cs, wi); }
    Q_INVOKABLE void openKWML3(int cs, WebApiKWML3Item* wi) { m_pCatalogue->openKWML3(cs, wi); }

    Q_INVOKABLE QString getBishunHtml(QString swf);

    Q_INVOKABLE void loadKWZJTG(QString lc) { m_pCatalogue->loadKWZJTG(lc); }
    Q_INVOKABLE void loadKWZJTGSZ(QString lc, QString jc) { m_pCatalogue->loadKWZJTGSZ(lc, jc); }
    Q_INVOKABLE int loadZZList(QString zst) { return m_pPosture->loadCategories(false, zst); }
    Q_INVOKABLE int loadZZSecList(QString subtype) { return m_pPosture->loadSections(false, subtype); }
    Q_INVOKABLE int loadZZWBList(QString zst) { return m_pPosture->loadCategories(true, zst); }
    Q_INVOKABLE int loadZZWBSecList(QString subtype) { return m_pPosture->loadSections(true, subtype); }
    Q_INVOKABLE QString getZZSecVideoUrl(QString subtype, int idx) { return m_pPosture->sectionVideoUrl(subtype, idx); }
    Q_INVOKABLE void loadPPBSList(QString pianpang_code) { m_pStrokes->loadPPBSList(pianpang_code); }
    Q_INVOKABLE QString getPPBSVideoUrl(QString path, QString fb_path)
    {
        Q_UNUSED(path)
        return fb_path;
    }
    Q_INVOKABLE void loadYBBHList(QString bihua_code) { m_pStrokes->loadYBBHList(bihua_code); }
    Q_INVOKABLE int loadFHBHList(QString bihua_code) { return m_pStrokes->loadFHBHList(bihua_code); }
    Q_INVOKABLE QString getYBBHVideoUrl(QString path, int type, QString name)
    {
        return LessonStrokes::ybbhVideoUrl(path, type, name);
    }
    Q_INVOKABLE void loadMJMTList(QString ziti_code) { m_pCopybooks->loadList(ziti_code); }
    Q_INVOKABLE void cacheMJMT(QString path, QString zuopin, int total)
    {
        m_pCopybooks->cacheBook(path, zuopin, total);
    }
    Q_INVOKABLE void cacheMJMTEx(QString path, QString zuopin, int num) { m_pCopybooks->cachePage(path, zuopin, num); }

    Q_INVOKABLE void exitMJMTShow()
    {
        // The viewer has closed: pages nobody waits for any more are not fetched.
        m_pCopybooks->abortPages();
    }
    // Sub-types of the loaded posture (penHolding false) or pen-holding
    // categories: [{"sub_type", "sub_type_name"}, ...].
    Q_INVOKABLE QVariantList getZZCatList(bool penHolding) const { return m_pPosture->categoryList(penHolding); }
    // Section names of a loaded posture or pen-holding sub-type, in order.
    Q_INVOKABLE QStringList getZZSecNames(QString subtype) const { return m_pPosture->sectionNames(subtype); }

    // The contact link opened by openQQ, with "%1" for the contact number.
    static QString contactLink(const QString& qq);

signals:
    void kwcsChanged();
    void kwmlListChanged();
    void kwml2ListChanged();
    void kwml3ListChanged();
    void kwml3ContentChanged();
    void kwmlChanged();
    void mlfzListChanged();
    void mlfz2ListChanged();
    void kwztjgChanged();
    void ppbsListChanged();
    void ybbhListChanged();
    void fhbhListChanged();
    void zitieListChanged();

protected:
    bool event(QEvent* event) override;

private:
    void rememberNewPassword(const QString& npwd);
    void sendExitNotice();
    void finishExit();

    AppGlobal* m_pApp = nullptr;
    LNRequestScope* m_pRequests = nullptr;
    WebApiMaterials* m_pMaterialsApi = nullptr;
    WebApiUser* m_pUserApi = nullptr;
    WebApiSchool* m_pSchoolApi = nullptr;
    QString m_strFlashHtmlTemplate;
    bool m_bExitNoticeSent = false;
    bool m_bExiting = false;
    bool m_bTokenInvalidHandled = false;

    // The lesson loaders.
    LessonCatalogue* m_pCatalogue = nullptr;
    LessonPosture* m_pPosture = nullptr;
    LessonStrokes* m_pStrokes = nullptr;
    LessonCopybooks* m_pCopybooks = nullptr;
};
