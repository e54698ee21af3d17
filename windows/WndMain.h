#pragma once
#include <functional>

#include "LNTools/LNQuickWindow.h"

class AppGlobal;
class WebApiMaterials;

// The main window: navigation between the fixed content views, the title-bar
// actions (password, feedback, video host, contact, cache), the end of an
// expired sign-in, the exit notice, and the textbook-lesson loaders.
class WndMain : public LNQuickWindow
{
    Q_OBJECT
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

    QString mingtieLocalPath() const { return m_strMingtieLocalPath; }
    WebApiMaterials* materialsApi() const { return m_pMaterialsApi; }

    // How the window ends the program (QCoreApplication::exit) and starts it again
    // (AppStartup::restartForNewLogin). In-process tests replace them so that the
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

    // ---- textbook lessons (1): loadMaterialsMulu, openKWML go here ----

    Q_INVOKABLE void clearCache(QString url);

    // ---- textbook lessons (2): openKWML2, openKWML3 go here ----

    Q_INVOKABLE QString getBishunHtml(QString swf);

    // ---- textbook lessons (3): loadKWZJTG, loadKWZJTGSZ, loadZZList, loadZZSecList,
    //      loadZZWBList, loadZZWBSecList, getZZSecVideoUrl, loadPPBSList, getPPBSVideoUrl,
    //      loadYBBHList, loadFHBHList, getYBBHVideoUrl, loadMJMTList, cacheMJMT, cacheMJMTEx
    //      go here, before exitMJMTShow ----

    Q_INVOKABLE void exitMJMTShow();

    // The contact link opened by openQQ, with "%1" for the contact number.
    static QString contactLink(const QString& qq);

protected:
    bool event(QEvent* event) override;

private:
    void rememberNewPassword(const QString& npwd);
    void sendExitNotice();
    void finishExit();

    AppGlobal* m_pApp = nullptr;
    WebApiMaterials* m_pMaterialsApi = nullptr;
    QString m_strMingtieLocalPath;
    QString m_strFlashHtmlTemplate;
    bool m_bExitNoticeSent = false;
    bool m_bExiting = false;
    bool m_bTokenInvalidHandled = false;
};
