#include "windows/WndMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNRequestScope.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/OfflineState.h"
#include "webapi/account/WebApiUser.h"
#include "webapi/materials/WebApiMaterials.h"
#include "webapi/school/WebApiSchool.h"

namespace {
const char* const kFlashTemplate = ":/Resources/Themes/VideoPlayer/FlashPlayer.html";
// Opens a chat with the contact number in the messenger's own client.
const char* const kContactLink = "http://wpa.qq.com/msgrd?v=3&uin=%1&site=qq&menu=yes";

std::function<void(int)>& exitHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

std::function<bool()>& restartHandler()
{
    static std::function<bool()> handler;
    return handler;
}

// The program's own restart, given by the start-up code (which sits above the windows).
std::function<bool()>& programRestart()
{
    static std::function<bool()> restart;
    return restart;
}

void exitProgram(int code)
{
    if (exitHandler())
        exitHandler()(code);
    else
        QCoreApplication::exit(code);
}

QString& flashTemplatePath()
{
    static QString path = QString::fromLatin1(kFlashTemplate);
    return path;
}

bool restartProgram()
{
    if (restartHandler())
        return restartHandler()();
    return programRestart() && programRestart()();
}
} // namespace

WndMain::WndMain(QWindow* parent)
    : LNQuickWindow(false, parent)
    , m_pApp(AppGlobal::instance())
    , m_pRequests(new LNRequestScope(
          this, [this](int id, int code, const QVariant& payload) { emit stateNotify(id, code, payload); }))
    , m_pMaterialsApi(new WebApiMaterials(this, this))
    , m_pUserApi(new WebApiUser(this, this))
    , m_pSchoolApi(new WebApiSchool(this, this))
    , m_pCatalogue(new LessonCatalogue({ NTS_KWMLLoaded, NTS_KWMLFZLoaded, NTS_KWZTJGSZLoaded }, this))
    , m_pPosture(
          new LessonPosture({ NTS_ZZCatLoaded, NTS_ZZSecLoaded }, { NTS_ZZWBCatLoaded, NTS_ZZWBSecLoaded }, this))
    , m_pStrokes(new LessonStrokes({ NTS_PPBSLoaded, NTS_YBBHLoaded }, this))
    , m_pCopybooks(new LessonCopybooks(
          { NTS_MJMTLoaded, NTS_MJMTImageDownloaded }, m_pApp->userDataPath() + QStringLiteral("/mjmt"), this))
{
    connect(m_pApp, &AppGlobal::tokenInvalid, this, &WndMain::tokenInvalid);
    // The helpers' reports and changes are the window's own to QML.
    connect(m_pCatalogue, &LessonCatalogue::stateNotify, this, &WndMain::stateNotify);
    connect(m_pPosture, &LessonPosture::stateNotify, this, &WndMain::stateNotify);
    connect(m_pStrokes, &LessonStrokes::stateNotify, this, &WndMain::stateNotify);
    connect(m_pCopybooks, &LessonCopybooks::stateNotify, this, &WndMain::stateNotify);
    connect(m_pCatalogue, &LessonCatalogue::kwcsChanged, this, &WndMain::kwcsChanged);
    connect(m_pCatalogue, &LessonCatalogue::kwmlListChanged, this, &WndMain::kwmlListChanged);
    connect(m_pCatalogue, &LessonCatalogue::kwml2ListChanged, this, &WndMain::kwml2ListChanged);
    connect(m_pCatalogue, &LessonCatalogue::kwml3ListChanged, this, &WndMain::kwml3ListChanged);
    connect(m_pCatalogue, &LessonCatalogue::kwml3ContentChanged, this, &WndMain::kwml3ContentChanged);
    connect(m_pCatalogue, &LessonCatalogue::kwmlChanged, this, &WndMain::kwmlChanged);
    connect(m_pCatalogue, &LessonCatalogue::mlfzListChanged, this, &WndMain::mlfzListChanged);
    connect(m_pCatalogue, &LessonCatalogue::mlfz2ListChanged, this, &WndMain::mlfz2ListChanged);
    connect(m_pCatalogue, &LessonCatalogue::kwztjgChanged, this, &WndMain::kwztjgChanged);
    connect(m_pStrokes, &LessonStrokes::ppbsListChanged, this, &WndMain::ppbsListChanged);
    connect(m_pStrokes, &LessonStrokes::ybbhListChanged, this, &WndMain::ybbhListChanged);
    connect(m_pStrokes, &LessonStrokes::fhbhListChanged, this, &WndMain::fhbhListChanged);
    connect(m_pCopybooks, &LessonCopybooks::zitieListChanged, this, &WndMain::zitieListChanged);
    // Back from offline to a server that demands an update: the start-up takes it on.
    connect(OfflineState::instance(), &OfflineState::forcedUpdateOffered, this, [this] {
        if (m_bExiting)
            return;
        m_pApp->messageBox(this, QStringLiteral("网络已恢复，有必须安装的新版本，程序将重新启动以更新。"),
            AppGlobal::AlertInfo, true);
        m_bExiting = true;
        exitProgram(0);
        if (!restartProgram())
            qCWarning(lcViews) << "could not start the program again";
    });
}

WndMain::~WndMain()
{
    m_pApp->log(QStringLiteral("WndMain::~WndMain()"), AppGlobal::LogInfo);
    m_pRequests->close();
}

void WndMain::setExitHandlerForTests(const std::function<void(int)>& handler)
{
    exitHandler() = handler;
}

void WndMain::setProgramRestart(const std::function<bool()>& restart)
{
    programRestart() = restart;
}

void WndMain::setRestartHandlerForTests(const std::function<bool()>& handler)
{
    restartHandler() = handler;
}

void WndMain::setFlashTemplatePathForTests(const QString& path)
{
    flashTemplatePath() = path.isEmpty() ? QString::fromLatin1(kFlashTemplate) : path;
}

QString WndMain::viewFile(int viewType)
{
    switch (viewType) {
    case VT_Main:
        return QStringLiteral("Views/ViewMain.qml");
    case VT_Yingbishizi:
        return QStringLiteral("Views/ViewYingbishizi.qml");
    case VT_NEWYBKWML:
        return QStringLiteral("Views/ViewChujiNewMulu.qml");
    case VT_YBKWML01:
        return QStringLiteral("Views/ViewYBSZKewenmulu.qml");
    case VT_YBKWML02:
        return QStringLiteral("Views/ViewYBSZKewenmulu2_1.qml");
    case VT_YBKWML03:
        return QStringLiteral("Views/ViewYBSZKewenmulu3.qml");
    case VT_YBKW:
        return QStringLiteral("Views/ViewYBSZKewen.qml");
    case VT_ZuoziXL:
        return QStringLiteral("Views/ViewYBSZZuoziXL.qml");
    case VT_ZuoziXLVideo:
        return QStringLiteral("Views/ViewYBSZZuoziXLVideo.qml");
    default:
        return QString();
    }
}

void WndMain::tokenInvalid()
{
    // Replies that fail together arrive while the message below waits in its own loop.
    if (m_bTokenInvalidHandled)
        return;
    m_bTokenInvalidHandled = true;
    qCInfo(lcViews) << "login token expired: restarting";
    m_pApp->messageBox(this, QStringLiteral("您的登录信息已失效，请重新登录！"), AppGlobal::AlertError, true);
    // No exit notice on the way out: the server has ended this sign-in already.
    m_bExiting = true;
    exitProgram(0);
    if (!restartProgram())
        qCWarning(lcViews) << "could not start the program again";
}

void WndMain::goView(int popto, int pushto)
{
    const QVariant popFile(viewFile(popto));
    const QVariant pushFile(viewFile(pushto));
    if (!QMetaObject::invokeMethod(this, "goViewQML", Q_ARG(QVariant, popFile), Q_ARG(QVariant, pushFile)))
        qCWarning(lcViews) << "the window has no goViewQML";
}

void WndMain::svrHostChange(QString url)
{
    NetworkHostItem* selected = nullptr;
    NetworkHostItem* wanted = nullptr;
    const QList<NetworkHostItem*> hosts = m_pApp->networkHosts();
    for (NetworkHostItem* host : hosts) {
        if (!selected && host->checked())
            selected = host;
        if (!wanted && host->url() == url)
            wanted = host;
    }
    if (selected == wanted)
        return;
    if (selected)
        selected->setChecked(false);
    if (!wanted)
        return;
    wanted->setChecked(true);
    m_pApp->config()->setValue(QStringLiteral("VideoHost"), url);
}

void WndMain::modifyPWD(QString pwd, QString npwd)
{
    WebApiUser::ModifyPasswordParams params;
    params.token = m_pApp->userInfo()->token();
    params.password = pwd;
    params.newpassword = npwd;
    params.platform = QStringLiteral("2");
    if (!m_pRequests->send<LNJsonResult>(
            QStringLiteral("modifyPWD"), NTS_ModPWD,
            [this, &params](const LNHttpCallback& done) { return m_pUserApi->modifyPassword(&params, done); },
            [this, npwd](LNJsonResult&) { rememberNewPassword(npwd); }))
        emit stateNotify(NTS_ModPWD, LNJsonResult::CodeFailed, QStringLiteral("无法发送修改密码请求！"));
}

void WndMain::rememberNewPassword(const QString& npwd)
{
    // A remembered old password would fail at the next sign-in.
    UserInfo* user = m_pApp->userInfo();
    user->setLoginPWD(npwd);
    const bool remembered = m_pApp->config()->getValue(QStringLiteral("UserREMPWD"), false).toBool();
    if (remembered && m_pApp->saveUserInfo(true) != 0)
        qCWarning(lcViews) << "the new password could not be remembered";
}

void WndMain::cancelModifyPWD() { }

QString WndMain::contactLink(const QString& qq)
{
    return QString::fromLatin1(kContactLink).arg(qq);
}

void WndMain::openQQ(QString qq)
{
    if (!QDesktopServices::openUrl(QUrl(contactLink(qq))))
        qCWarning(lcViews) << "no handler for the contact link";
}

void WndMain::sendFeed(QString content)
{
    if (!m_pRequests->send<LNJsonResult>(
            QStringLiteral("sendFeed"), NTS_SendFeed,
            [this, &content](
                const LNHttpCallback& done) { return m_pSchoolApi->sendFeed(QStringLiteral("2"), content, done); },
            [](LNJsonResult&) {}))
        emit stateNotify(NTS_SendFeed, LNJsonResult::CodeFailed, QStringLiteral("无法发送意见反馈！"));
}

void WndMain::clearCache(QString url)
{
    if (url.isEmpty())
        return;
    const QFileInfoList entries = QDir(url).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && entry.suffix() == QLatin1String("mp4")) {
            if (!entry.isReadable())
                continue;
            // A file marked read-only stays, whoever runs the program.
            const bool writable = entry.isWritable() && (entry.permissions() & QFileDevice::WriteOwner);
            if (writable) {
                if (!QFile::remove(entry.absoluteFilePath()))
                    qCWarning(lcViews) << "could not delete" << entry.absoluteFilePath();
            } else {
                m_pApp->messageBox(this, QStringLiteral("没有对文件 %1 的写权限，无法删除！").arg(entry.fileName()),
                    AppGlobal::AlertError, true);
            }
        } else if (entry.isDir()) {
            clearCache(entry.absoluteFilePath());
        }
    }
}

QString WndMain::getBishunHtml(QString swf)
{
    if (m_strFlashHtmlTemplate.isEmpty()) {
        QFile file(flashTemplatePath());
        if (file.open(QIODevice::ReadOnly))
            m_strFlashHtmlTemplate = QString::fromUtf8(file.readAll());
        else
            qCWarning(lcViews) << "stroke-order page missing:" << file.fileName();
    }
    QString page = m_strFlashHtmlTemplate;
    return page.replace(QLatin1String("%1"), swf);
}

bool WndMain::event(QEvent* event)
{
    if (event->type() == QEvent::Close && !m_bExiting) {
        // The window stays until the server has heard that the client exits.
        event->ignore();
        sendExitNotice();
        return true;
    }
    return LNQuickWindow::event(event);
}

void WndMain::sendExitNotice()
{
    if (m_bExitNoticeSent)
        return;
    m_bExitNoticeSent = true;
    WebApiMaterials::SoftExitParams params;
    params.platform = QStringLiteral("2");
    // Whatever the answer: the program goes.
    LNHttpRequest* request = m_pRequests->send<LNJsonResult>(
        QStringLiteral("softExit"), [this](int, const QVariant&) { finishExit(); },
        [this, &params](const LNHttpCallback& done) { return m_pMaterialsApi->softExit(&params, done); },
        [](LNJsonResult&) {});
    if (!request) {
        finishExit();
        return;
    }
    // A server that never answers must not keep the program open.
    QTimer::singleShot(kExitNoticeWaitMs, this, [this]() {
        if (!m_bExiting)
            qCInfo(lcViews) << "no answer to the exit notice; quitting";
        finishExit();
    });
}

void WndMain::finishExit()
{
    if (m_bExiting)
        return;
    m_bExiting = true;
    exitProgram(0);
}
