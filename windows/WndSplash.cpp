/*
 * Drives the start-up window. checkUpdate asks the school API for a newer version and reports
 * either NS_UpdateFound, with URL, notes, force flag and version, or NS_StartupDone. initNetwork
 * loads the host list, and onNetworkHostsChanged then opens the login window, offers an offline
 * start, or asks whether to retry or quit. downloadUpdate streams the package into temp.zip beside
 * the executable through the reply's progress and finished signals, checks its zip signature and
 * reports through NS_UpdateDownload codes. startUpdate then quits and launches the updater, while
 * m_bLoginOpened lets only one of the login or offline main windows open.
 */
#include "windows/WndSplash.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNNetworkError.h"
#include "LNTools/LNTool.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/OfflineState.h"
#include "app/RememberedSignIn.h"
#include "webapi/school/WAPIUpdateCheckResult.h"
#include "webapi/school/WebApiSchool.h"

namespace {
const char* const kLoginUrl = "qrc:/Windows/WndLogin.qml";
const char* const kMainUrl = "qrc:/Windows/WndMain.qml";
// Release notes beyond this are cut: the offer box is small and a huge text would stall its layout.
const int kMaxDetailChars = 20000;
const char* const kPackageName = "temp.zip";
} // namespace

WndSplash::WndSplash(QWindow* parent)
    : LNQuickWindow(false, parent)
    , m_pApp(AppGlobal::instance())
{
    // networkInvalid can arrive at any point of start-up; the destructor drops this connection
    // again.
    connect(m_pApp, &AppGlobal::networkInvalid, this, &WndSplash::onNetworkInvalid);
}

WndSplash::~WndSplash()
{
    disconnect(m_pApp, nullptr, this, nullptr);
    // A running download is disconnected before it is aborted, so its finished signal cannot reach
    // onDownloadFinished on a window being destroyed.
    if (m_pUpdateReply) {
        m_pUpdateReply->disconnect(this);
        m_pUpdateReply->abort();
        delete m_pUpdateReply;
    }
}

void WndSplash::setUpdateTotal(int v)
{
    // Both counters share dlpChanged, and an unchanged value emits nothing.
    if (m_nUpdateTotal == v)
        return;
    m_nUpdateTotal = v;
    emit dlpChanged();
}

void WndSplash::setWrited(int v)
{
    if (m_nWrited == v)
        return;
    m_nWrited = v;
    emit dlpChanged();
}

void WndSplash::trace(const QString& line)
{
    m_pApp->log(line, AppGlobal::LogInfo, true, true);
}

void WndSplash::checkUpdate()
{
    // The API object starts as a child of the window and is moved under the request, so it lives
    // as long as that request. With no request it is deleted later and start-up goes on without a
    // check.
    auto* api = new WebApiSchool(this, this);
    const QString version = QString::number(static_cast<qint64>(m_pApp->appVersionNumber()));
    LNHttpRequest* request = api->checkVersion(version, [](QObject* owner, QNetworkReply* reply) {
        // The callback does nothing unless its owner is a WndSplash.
        auto* self = qobject_cast<WndSplash*>(owner);
        if (!self)
            return;
        WAPIUpdateCheckResult result(reply);
        // Example: running version 105, and the server answers code 200 with version_code 106, so
        // the update is offered. An answer of 105, or any code other than 200, continues start-up.
        if (result.code() == 200 && result.version_code() > self->m_pApp->appVersionNumber()) {
            self->m_strUpdateUrl = result.url();
            self->m_strUpdateDetail = AppGlobal::capText(result.content(), kMaxDetailChars);
            // Only the value 1 forces the update; any other value makes it optional.
            self->m_bIsForceUpdate = result.is_force() == 1;
            self->m_strUpdateVer = result.version();
            emit self->stateNotify(NS_UpdateFound, 200);
            return;
        }
        // a failed check counts as "no newer version"
        self->continueStartup();
    });
    if (request)
        api->setParent(request);
    else {
        api->deleteLater();
        continueStartup();
    }
}

void WndSplash::continueStartup()
{
    emit stateNotify(NS_StartupDone, -1);
}

void WndSplash::initNetwork()
{
    trace(QStringLiteral("initNetwork 1"));
    // Connects only once, so calling initNetwork again does not deliver each host result twice.
    if (!m_connHosts)
        m_connHosts = connect(m_pApp, &AppGlobal::networkHostsChanged, this, &WndSplash::onNetworkHostsChanged);
    m_pApp->loadNetworkHost();
}

void WndSplash::onNetworkHostsChanged(int code, const QString& msg)
{
    // No server at all, but a teacher signed in here lately: the lesson can go on offline.
    if (code != 200 && OfflineState::instance()->isOffline() && RememberedSignIn::available(m_pApp->config())) {
        trace(QStringLiteral("initNetwork offline offer"));
        emit stateNotify(NS_OfflineOffer, code, AppGlobal::shownMessage(msg));
        return;
    }
    if (code != 200) {
        // The server may be back in a moment: let the user try again instead of ending.
        if (m_pApp->choiceBox(this, msg, QStringLiteral("重试"), QStringLiteral("退出")) == AppGlobal::DLG_OK) {
            trace(QStringLiteral("initNetwork retry"));
            m_pApp->loadNetworkHost();
            return;
        }
        QCoreApplication::exit(0);
        return;
    }
    trace(QStringLiteral("initNetwork 2"));
    // Disconnected only after success, so later host reloads no longer reach the splash.
    disconnect(m_connHosts);
    openLogin();
}

void WndSplash::onNetworkInvalid()
{
    // The host list fails next and offers the offline start.
    if (RememberedSignIn::available(m_pApp->config()))
        return;
    m_pApp->messageBox(this, QStringLiteral("无网络联接，请稍候再试！"), AppGlobal::AlertError, true);
    QCoreApplication::exit(0);
}

void WndSplash::openLogin()
{
    // Guards against repeated host results and against both the login and the offline path opening
    // a window.
    if (m_bLoginOpened)
        return;
    m_bLoginOpened = true;
    trace(QStringLiteral("openLogin 1"));
    // Open the next window before closing this one: closing the last visible
    // window would end the program.
    if (!LNQuickWindow::createWindow(QUrl(QString::fromLatin1(kLoginUrl)), nullptr, true))
        qCWarning(lcWindow) << "login window did not open";
    close();
    trace(QStringLiteral("openLogin 2"));
}

void WndSplash::startOffline()
{
    // Nothing happens unless the kept sign-in can be restored into the user info; the offer then
    // stays on screen.
    if (m_bLoginOpened || !RememberedSignIn::restore(m_pApp->config(), m_pApp->userInfo()))
        return;
    m_bLoginOpened = true;
    trace(QStringLiteral("startOffline"));
    disconnect(m_connHosts);
    // The host the lessons were watched from: cached videos are found by their path on it.
    const QString host = m_pApp->config()->getValue(QStringLiteral("VideoHost"), QString()).toString();
    // When no video host was stored, the host list is left as it is.
    if (!host.isEmpty())
        m_pApp->applyNetworkHosts(200, QString(), true, { { host, host } });
    if (!LNQuickWindow::createWindow(QUrl(QString::fromLatin1(kMainUrl)), nullptr, true))
        qCWarning(lcWindow) << "main window did not open";
    close();
}

void WndSplash::retryStartup()
{
    trace(QStringLiteral("startup retry"));
    // The retry starts again at the version check, which ends in NS_StartupDone or NS_UpdateFound.
    checkUpdate();
}

void WndSplash::quitStartup()
{
    QCoreApplication::exit(0);
}

void WndSplash::downloadUpdate()
{
    QNetworkAccessManager* manager = LNHttpClient::instance() ? LNHttpClient::instance()->manager() : nullptr;
    // A missing network manager or an empty update URL is reported as code 1.
    if (!manager || m_strUpdateUrl.isEmpty()) {
        emit stateNotify(NS_UpdateDownload, 1, QStringLiteral("无获取网络资源！"));
        return;
    }
    if (m_pUpdateReply)
        return; // already downloading

    m_fileUpdate.setFileName(LNTool::pathBesideExecutable(QString::fromLatin1(kPackageName)));
    // Truncate drops whatever an earlier attempt left in temp.zip; failing to open it is code 2.
    if (!m_fileUpdate.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit stateNotify(
            NS_UpdateDownload, 2, QStringLiteral("无法创建更新文件，请确定有足够的磁盘空间进行更新操作！"));
        return;
    }
    // The byte count restarts; the total stays until the first progress report carries one.
    setWrited(0);
    QNetworkRequest request { QUrl(m_strUpdateUrl) };
    // Redirects are followed, except one from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A download that stops moving ends instead of showing the same percentage for ever.
    request.setTransferTimeout(LNHttpClient::instance()->transferTimeout());
    m_pUpdateReply = manager->get(request);
    m_pUpdateReply->setParent(this);
    connect(m_pUpdateReply, &QNetworkReply::downloadProgress, this, &WndSplash::updateDownloadProgress);
    connect(m_pUpdateReply, &QNetworkReply::finished, this, &WndSplash::onDownloadFinished);
}

void WndSplash::writeAvailable()
{
    if (!m_pUpdateReply || !m_fileUpdate.isOpen())
        return;
    // Drains whatever the reply has buffered; it is called on each progress report and once at the
    // finish.
    const QByteArray data = m_pUpdateReply->readAll();
    if (data.isEmpty())
        return;
    const qint64 n = m_fileUpdate.write(data);
    // Only bytes the file accepted count toward writed.
    if (n > 0)
        setWrited(m_nWrited + static_cast<int>(n));
}

void WndSplash::updateDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    Q_UNUSED(bytesReceived)
    if (bytesTotal > 0 && bytesTotal != m_nUpdateTotal)
        setUpdateTotal(static_cast<int>(bytesTotal));
    // an error is reported once, when the reply finishes
    if (m_pUpdateReply && m_pUpdateReply->error() == QNetworkReply::NoError)
        writeAvailable();
}

void WndSplash::onDownloadFinished()
{
    QNetworkReply* reply = m_pUpdateReply;
    if (!reply)
        return;
    // Cleared first, so a repeated finished signal returns at once and downloadUpdate may start a
    // new download.
    m_pUpdateReply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcWindow) << "update download failed:" << int(reply->error()) << reply->errorString();
        // Only the destructor aborts this reply, and it disconnects first: a cancel here is the stall limit.
        if (reply->error() == QNetworkReply::OperationCanceledError)
            reply->setProperty(LNHttpRequest::kEndReasonProperty, int(LNHttpRequest::EndTimedOut));
        // A failed download leaves no partial temp.zip behind; code 3 carries the network error
        // text.
        discardPackage();
        emit stateNotify(NS_UpdateDownload, 3, LNNetworkError::describe(reply));
        return;
    }
    // Set back for a moment because writeAvailable reads through m_pUpdateReply, so the last
    // buffered bytes reach the file before it is closed.
    m_pUpdateReply = reply;
    writeAvailable();
    m_pUpdateReply = nullptr;
    m_fileUpdate.close();
    // An empty body, or one such as an HTML error page, fails the signature check and is reported
    // as code 5.
    if (!isZipPackage(m_fileUpdate.fileName())) {
        qCWarning(lcWindow) << "update package is empty or not a zip archive";
        discardPackage();
        emit stateNotify(NS_UpdateDownload, 5, QStringLiteral("下载的更新文件无效，请稍后再试。"));
        return;
    }
    emit stateNotify(NS_UpdateDownload, 200);
}

void WndSplash::discardPackage()
{
    m_fileUpdate.close();
    // The name is empty when no download was ever started, and then there is nothing to remove.
    if (!m_fileUpdate.fileName().isEmpty())
        QFile::remove(m_fileUpdate.fileName());
}

bool WndSplash::isZipPackage(const QString& path)
{
    QFile file(path);
    // An unreadable file counts as not a zip.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The local-file-header signature every zip archive with content starts with.
    return file.read(4) == QByteArray("PK\x03\x04", 4);
}

QString WndSplash::updaterPath()
{
    // Beside the program itself, never whatever lies in the working directory.
    return LNTool::appDirPath() + QLatin1Char(LNPlatform::pathSeparator()) + QStringLiteral("updata.exe");
}

void WndSplash::startUpdate()
{
    // exit only tells the event loop to stop once control returns to it, so the updater is still
    // launched before the program ends.
    QCoreApplication::exit(0);
    if (!LNPlatform::startDetached(updaterPath().toStdString()))
        qCWarning(lcWindow) << "cannot start" << updaterPath();
}
