#include "windows/WndMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "app/AppGlobal.h"
#include "app/AppStartup.h"
#include "app/MainDBContext.h"
#include "webapi/WebApiMaterials.h"
#include "webapi/WebApiSchool.h"
#include "webapi/WebApiUser.h"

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
    return restartHandler() ? restartHandler()() : AppStartup::restartForNewLogin();
}
} // namespace

WndMain::WndMain(QWindow* parent)
    : LNQuickWindow(false, parent)
    , m_pApp(AppGlobal::instance())
    , m_pMaterialsApi(new WebApiMaterials(this, this))
{
    m_strMingtieLocalPath = m_pApp->userDataPath() + QStringLiteral("/mjmt");
    connect(m_pApp, &AppGlobal::tokenInvalid, this, &WndMain::tokenInvalid);
}

WndMain::~WndMain()
{
    m_pApp->log(QStringLiteral("WndMain::~WndMain()"), AppGlobal::LogInfo);
}

void WndMain::setExitHandlerForTests(const std::function<void(int)>& handler)
{
    exitHandler() = handler;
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
    auto* api = new WebApiUser(this, this);
    WebApiUser::ModifyPasswordParams params;
    params.token = m_pApp->userInfo()->token();
    params.password = pwd;
    params.newpassword = npwd;
    params.platform = QStringLiteral("2");
    LNHttpRequest* request = api->modifyPassword(&params, [npwd](QObject* owner, QNetworkReply* reply) {
        auto* self = qobject_cast<WndMain*>(owner);
        if (!self)
            return;
        LNJsonResult result(reply);
        if (result.code() == LNJsonResult::CodeSuccess)
            self->rememberNewPassword(npwd);
        emit self->stateNotify(NTS_ModPWD, result.code(), result.msg());
    });
    if (!request) {
        delete api;
        emit stateNotify(NTS_ModPWD, LNJsonResult::CodeFailed, QStringLiteral("无法发送修改密码请求！"));
        return;
    }
    // The service goes with its request.
    api->setParent(request);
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
    auto* api = new WebApiSchool(this, this);
    LNHttpRequest* request
        = api->sendFeed(QStringLiteral("2"), content, [](QObject* owner, QNetworkReply* reply) {
              auto* self = qobject_cast<WndMain*>(owner);
              if (!self)
                  return;
              LNJsonResult result(reply);
              emit self->stateNotify(NTS_SendFeed, result.code(), result.msg());
          });
    if (!request) {
        delete api;
        emit stateNotify(NTS_SendFeed, LNJsonResult::CodeFailed, QStringLiteral("无法发送意见反馈！"));
        return;
    }
    api->setParent(request);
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

void WndMain::exitMJMTShow() { }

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
    LNHttpRequest* request = m_pMaterialsApi->softExit(&params, [](QObject* owner, QNetworkReply*) {
        if (auto* self = qobject_cast<WndMain*>(owner))
            self->finishExit();
    });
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
