/*
 * Keeps application-wide state in one lazily created object: the user-data folder, the loaded
 * fonts, the stored login data, the video cache folder and the list of video hosts, most of it
 * read from and written to the MainDBContext configuration store. init() runs its steps in a fixed
 * order: the user-data folder, then the run information, then the user information. The host list
 * is fetched by a loader registered through setNetworkHostLoader(), and applyNetworkHosts() turns
 * a reply into selectable items. Message and choice dialogs open as QML windows; when a call
 * blocks, it runs a local event loop until the window goes away.
 */
#include "app/AppGlobal.h"

#include "LNTools/LNAppPaths.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNLogger.h"
#include "LNTools/LNNetworkHub.h"
#include "LNTools/LNQuickWindow.h"
#include "LNTools/LNRequestRegistry.h"
#include "LNTools/LNTool.h"
#include "app/AppMessageDialog.h"
#include "app/MainDBContext.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>

namespace {
// Entries are indexed by font slot, so their order must follow the slot values used in
// getFAFontName().
const char* const kFontFiles[AppGlobal::FontCount] = {
    ":/Resources/fa_otfs/Font Awesome 5 Free-Solid-900.otf",
    ":/Resources/fa_otfs/Font Awesome 5 Brands-Regular-400.otf",
    ":/Resources/fa_otfs/Font Awesome 5 Free-Regular-400.otf",
    ":/Resources/Themes/PINGFANG MEDIUM.TTF",
    ":/Resources/Themes/迷你简少儿.TTF",
};

QString defaultUserDataPath()
{
    return LNAppPaths::dataFile(QStringLiteral("userdata"));
}
} // namespace

// The version number is the version string with every dot removed: "2.1.5" becomes 215. The
// configuration store is the shared MainDBContext instance, while the request registry is owned
// through its parent.
AppGlobal::AppGlobal(QObject* parent)
    : QObject(parent)
    , m_strAppName(QStringLiteral("青砚堂校外版"))
    , m_strAppVersion(QStringLiteral(XW_APP_VERSION))
    , m_dAppVersionNumber(QString(m_strAppVersion).remove(QLatin1Char('.')).toDouble())
    , m_pConfig(MainDBContext::instance())
    , m_pRequests(new LNRequestRegistry(this))
{
    // Without an application object the path stays empty, and userDataPath() computes the default
    // when asked.
    if (QCoreApplication::instance())
        m_strUserDataPath = defaultUserDataPath();
    // The result layer's signals become this object's, at once and on the emitting thread.
    LNNetworkHub* hub = LNNetworkHub::instance();
    connect(hub, &LNNetworkHub::tokenInvalid, this, &AppGlobal::tokenInvalid, Qt::DirectConnection);
    connect(hub, &LNNetworkHub::networkInvalid, this, &AppGlobal::networkInvalid, Qt::DirectConnection);
}

// Created on the first call and never deleted; it has no parent, so it lives until the process
// ends. A function-local static is initialized only once, even when threads race for it.
AppGlobal* AppGlobal::instance()
{
    static AppGlobal* s_pInstance = new AppGlobal();
    return s_pInstance;
}

QString AppGlobal::userDataPath() const
{
    // While no path is stored, the default is computed on every call and is not kept.
    if (m_strUserDataPath.isEmpty() && QCoreApplication::instance())
        return defaultUserDataPath();
    return m_strUserDataPath;
}

bool AppGlobal::createUserDataFolder()
{
    // Without an application object the executable's folder is unknown: never fall back
    // to a folder at the file-system root.
    if (!QCoreApplication::instance()) {
        qCWarning(lcApp) << "no application object: user-data folder not created";
        return false;
    }
    if (m_strUserDataPath.isEmpty())
        m_strUserDataPath = defaultUserDataPath();
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(m_strUserDataPath))
        return true;
    qCWarning(lcApp) << "cannot create" << m_strUserDataPath;
    return false;
}

int AppGlobal::init()
{
    createUserDataFolder();
    // Stops at the first step that returns nonzero and returns that value. A failure to create the
    // user-data folder is logged but does not stop init.
    if (const int ret = initRunInfo())
        return ret;
    return initUserInfo();
}

int AppGlobal::initRunInfo()
{
    for (int i = 0; i < FontCount; ++i) {
        // addApplicationFont returns -1 when a file cannot be loaded. The negative id is kept, and
        // getFAFontName() then uses its fallback family.
        m_nFontIds[i] = QFontDatabase::addApplicationFont(QString::fromUtf8(kFontFiles[i]));
        if (m_nFontIds[i] < 0)
            qCInfo(lcApp) << "application font not available:" << QString::fromUtf8(kFontFiles[i]);
    }
    m_nMainViewTransitionState = m_pConfig->getValue(QStringLiteral("MainViewTransitionState"), 0).toInt();

    // The login sends the adapter address; the stored copy is refreshed when it changed.
    const QString storedAddress = m_pConfig->getValue(QStringLiteral("MacAddress"), QString()).toString();
    const QString address = LNTool::currentAdapterAddress();
    // An empty address never overwrites the stored one, but the current value, even an empty one,
    // is still handed to LNTool.
    if (!address.isEmpty() && address != storedAddress)
        m_pConfig->setValue(QStringLiteral("MacAddress"), address);
    LNTool::setAdapterAddress(address);

    m_strVideoCachePath = m_pConfig->getValue(QStringLiteral("VideoLocalCachePath"), QString()).toString();
    return 0;
}

int AppGlobal::initUserInfo()
{
    // Runs once: a later call keeps the existing object and its values.
    if (m_pUserInfo)
        return 0;
    m_pUserInfo = new UserInfo(this);
    fillUserInfo(m_pUserInfo);
    return 0;
}

void AppGlobal::fillUserInfo(UserInfo* user) const
{
    // Stored name and password are base64 of UTF-8. Empty or missing fields leave the UserInfo
    // values unchanged, and avatar and nickname are fixed values, not read from the store.
    const auto decoded
        = [](const QVariant& v) { return QString::fromUtf8(QByteArray::fromBase64(v.toString().toLatin1())); };
    const QVariant name = m_pConfig->getValue(QStringLiteral("LoginName"));
    if (!name.toString().isEmpty())
        user->setLoginName(decoded(name));
    const QVariant pwd = m_pConfig->getValue(QStringLiteral("LoginPWD"));
    if (!pwd.toString().isEmpty())
        user->setLoginPWD(decoded(pwd));
    const QVariant type = m_pConfig->getValue(QStringLiteral("UserType"));
    if (type.isValid())
        user->setUserType(type.toString());
    const QVariant remember = m_pConfig->getValue(QStringLiteral("UserREMPWD"));
    if (remember.isValid())
        user->setRememberPWD(remember.toBool());
    user->setUserAvatar(QStringLiteral("qrc:/Resources/Themes/Images/Icons/BanjiMgr/icon_teacher_HeadImg.png"));
    user->setUserNickname(QStringLiteral("青砚堂"));
}

int AppGlobal::saveUserInfo(bool rememberPwd)
{
    const auto encoded = [](const QString& s) { return QString::fromLatin1(s.toUtf8().toBase64()); };
    const QString name = m_pUserInfo ? m_pUserInfo->loginName() : QString();
    const QString type = m_pUserInfo ? m_pUserInfo->userType() : QString();
    const QString pwd = m_pUserInfo && rememberPwd ? m_pUserInfo->loginPWD() : QString();
    // Returns -1 when the login name cannot be written, before anything else is written, and -2
    // when the password write fails after name, flag and type were written. Without rememberPwd an
    // empty password is stored, which removes any saved one.
    if (!m_pConfig->setValue(QStringLiteral("LoginName"), encoded(name)))
        return -1;
    m_pConfig->setValue(QStringLiteral("UserREMPWD"), rememberPwd);
    m_pConfig->setValue(QStringLiteral("UserType"), type);
    // Only base64, not enciphered: the stored password is as readable as the user's files.
    if (!m_pConfig->setValue(QStringLiteral("LoginPWD"), rememberPwd ? encoded(pwd) : QString()))
        return -2;
    return 0;
}

void AppGlobal::setMainViewTransitionState(int state)
{
    // Writes to the store and emits only on a real change.
    if (m_nMainViewTransitionState == state)
        return;
    m_nMainViewTransitionState = state;
    m_pConfig->setValue(QStringLiteral("MainViewTransitionState"), state);
    emit mainViewTransitionStateChanged();
}

void AppGlobal::setNetworkHosts(const QList<NetworkHostItem*>& hosts)
{
    for (NetworkHostItem* host : hosts) {
        // Hosts are reparented to this object so they are destroyed with it; null entries are kept
        // in the list as given.
        if (host && host->parent() != this)
            host->setParent(this);
    }
    m_listNetworkHosts = hosts;
}

void AppGlobal::setVideoCachePath(const QString& path)
{
    if (m_strVideoCachePath == path)
        return;
    m_pConfig->setValue(QStringLiteral("VideoLocalCachePath"), path);
    // What the store holds now: the new folder, or the old one when the write failed.
    m_strVideoCachePath = m_pConfig->getValue(QStringLiteral("VideoLocalCachePath"), QString()).toString();
    emit videoCachePathChanged();
}

QString AppGlobal::formatLogLine(const QString& text, int logtype)
{
    return LNLogger::formatLine(text, logtype);
}

void AppGlobal::log(const QString& format, int logtype, bool logtofile, bool logonrelease)
{
    if (format.isEmpty())
        return;
    const QString line = formatLogLine(format, logtype);
    qCDebug(lcApp).noquote() << line;
    // Every non-empty line goes to the debug category. It reaches the log file only when logtofile
    // is set and either the test API flag or logonrelease is set.
    if (logtofile && (m_bTestAPI || logonrelease))
        LNLogger::write(line);
}

QString AppGlobal::getFAFontName(const QString& type) const
{
    // Case-sensitive on purpose: only the exact "fas"/"fab" pick the solid/brands faces.
    FontSlot slot = FontFARegular;
    QString fallback = QStringLiteral("Font Awesome 5 Free");
    // Any other type, including an empty one, picks the regular face with "Font Awesome 5 Free" as
    // its fallback family.
    if (type == QLatin1String("fas")) {
        slot = FontFASolid;
    } else if (type == QLatin1String("fab")) {
        slot = FontFABrands;
        fallback = QStringLiteral("Font Awesome 5 Brands");
    }
    const QStringList families
        = m_nFontIds[slot] >= 0 ? QFontDatabase::applicationFontFamilies(m_nFontIds[slot]) : QStringList();
    // A font that failed to load, or one with no family names, gives the fallback name.
    return families.isEmpty() ? fallback : families.first();
}

void AppGlobal::saveTextToClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString AppGlobal::getVideoCachePath() const
{
    return videoCacheFolderIn(m_strVideoCachePath);
}

QString AppGlobal::videoCacheFolderIn(const QString& root)
{
    // Joins with a slash, then folds each double slash: root "D:/cache/" gives
    // "D:/cache/qyt_xw_vcache", and an empty root gives "/qyt_xw_vcache".
    return QStringLiteral("%1/%2")
        .arg(root, QStringLiteral("qyt_xw_vcache"))
        .replace(QLatin1String("//"), QLatin1String("/"));
}

// ---- request registry -------------------------------------------------------

void AppGlobal::addRequest(const QString& key, LNHttpRequest* request)
{
    m_pRequests->add(key, request);
}

void AppGlobal::removeRequest(const QString& key, int repcode, bool canceled)
{
    m_pRequests->remove(key, repcode, canceled);
}

// ---- video hosts ------------------------------------------------------------

namespace {
AppGlobal::NetworkHostLoader& networkHostLoader()
{
    // Null until setNetworkHostLoader() stores a function; while it is null, loadNetworkHost()
    // only logs a warning.
    static AppGlobal::NetworkHostLoader s_loader = nullptr;
    return s_loader;
}
} // namespace

bool AppGlobal::setNetworkHostLoader(NetworkHostLoader loader)
{
    networkHostLoader() = loader;
    return true;
}

void AppGlobal::loadNetworkHost()
{
    if (NetworkHostLoader loader = networkHostLoader())
        loader(this);
    else
        qCWarning(lcApp) << "no host-list loader: the web-API layer is not part of this program";
}

void AppGlobal::applyNetworkHosts(
    int code, const QString& msg, bool listIsArray, const QList<NetworkHostRecord>& records)
{
    // On an error code the old list stays as it is, and only the code and message are passed on.
    if (code != 200) {
        emit networkHostsChanged(code, msg);
        return;
    }
    // A list that is no list is a broken reply, not an empty success.
    if (!listIsArray) {
        qCWarning(lcApp) << "host list: \"data\" is not an array";
        emit networkHostsChanged(LNJsonResult::CodeFailed, QStringLiteral("服务器返回的线路列表无法读取，请稍后再试。"));
        return;
    }

    // QML may still hold the old items for this turn of the event loop.
    for (NetworkHostItem* host : qAsConst(m_listNetworkHosts))
        host->deleteLater();
    m_listNetworkHosts.clear();

    const QString savedHost = m_pConfig->getValue(QStringLiteral("VideoHost"), QString()).toString();
    bool anyChecked = false;
    for (const NetworkHostRecord& record : records) {
        // A host without an address cannot serve anything; never select or save it.
        if (record.url.trimmed().isEmpty())
            continue;
        auto* host = new NetworkHostItem(record.name, record.url, false, this);
        // Only the first record whose URL equals the saved host is checked, so duplicates stay
        // unchecked. Example: a saved "b" with records a, b selects b; a saved "z" selects nothing
        // here, so a is checked below and stored as the new VideoHost.
        if (!anyChecked && !savedHost.isEmpty() && record.url == savedHost) {
            host->setChecked(true);
            anyChecked = true;
        }
        m_listNetworkHosts.append(host);
        log(QStringLiteral("可用服务器：%1").arg(record.name), LogInfo);
    }
    // The fallback stores the first URL. A reply with no usable records leaves VideoHost untouched
    // and the list empty.
    if (!anyChecked && !m_listNetworkHosts.isEmpty()) {
        NetworkHostItem* first = m_listNetworkHosts.first();
        first->setChecked(true);
        m_pConfig->setValue(QStringLiteral("VideoHost"), first->url());
    }
    emit networkHostsChanged(code, msg);
}

NetworkHostItem* AppGlobal::currentNetworkHost() const
{
    // Returns the first checked host and logs its URL at debug level; returns nullptr when no host
    // is checked.
    for (NetworkHostItem* host : m_listNetworkHosts) {
        if (host && host->checked()) {
            if (!host->url().isEmpty())
                qCDebug(lcApp).noquote() << formatLogLine(host->url(), LogInfo);
            return host;
        }
    }
    return nullptr;
}

QString AppGlobal::videoTypeKeyText(int type)
{
    static const char* const keys[] = { "g", "f", "q", "m", "d", "s", "djx" };
    // type indexes the table directly; values outside KEY_GB_TEXT to KEY_DJX_TEXT give an empty
    // string.
    if (type < KEY_GB_TEXT || type > KEY_DJX_TEXT)
        return QString();
    return QString::fromLatin1(keys[type]);
}

QString AppGlobal::getCurrentNetworkHostHost() const
{
    const NetworkHostItem* host = currentNetworkHost();
    return host ? host->url() : QString();
}

// ---- message windows -------------------------------------------------------

namespace {
const char* const kMsgDialogUrl = "qrc:/Windows/WndMsgDialog.qml";

AppMessageDialog* openMsgDialog(LNQuickWindow* owner, const QString& msg, int type, int btnType)
{
    auto* dlg = dynamic_cast<AppMessageDialog*>(
        LNQuickWindow::createWindow(QUrl(QString::fromLatin1(kMsgDialogUrl)), owner, true));
    // dynamic_cast gives null when the created window is not an AppMessageDialog; that case is
    // logged with the message and treated as no dialog.
    if (!dlg) {
        qCWarning(lcWindow) << "message dialog did not open:" << msg;
        return nullptr;
    }
    // Goes through shownMessage(), so blank text gets a fixed notice and long text is cut.
    dlg->setInfo(AppGlobal::shownMessage(msg));
    dlg->setInfoType(type);
    dlg->setBtnType(btnType);
    return dlg;
}

// Runs a local event loop until the dialog's native window is gone; returns
// its result then (DLG_CANCEL if it vanished without telling).
int waitForDialog(AppMessageDialog* dlg)
{
    auto* window = dynamic_cast<LNQuickWindow*>(dlg);
    // guard turns null once the window object is deleted, so dlgResult() is read only from a live
    // dialog. If the window is deleted without windowDestroy, the destroyed connection ends the
    // loop and the result stays DLG_CANCEL. The local loop keeps processing other events, so
    // callers may be re-entered while they wait.
    QPointer<LNQuickWindow> guard(window);
    int result = AppGlobal::DLG_CANCEL;
    QEventLoop loop;
    QObject::connect(window, &LNQuickWindow::windowDestroy, &loop, [&]() {
        if (guard)
            result = dlg->dlgResult();
        loop.quit();
    });
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}
} // namespace

void AppGlobal::messageBox(LNQuickWindow* owner, const QString& msg, int type, bool block)
{
    // Button type 1 is the single-button form, and the dialog's result is not used.
    AppMessageDialog* dlg = openMsgDialog(owner, msg, type, 1);
    if (dlg && block)
        waitForDialog(dlg);
}

int AppGlobal::confirmBox(LNQuickWindow* owner, const QString& msg, int type, bool block)
{
    AppMessageDialog* dlg = openMsgDialog(owner, msg, type, 2);
    // A non-blocking call returns DLG_CANCEL at once while the dialog stays open, so its answer
    // cannot be read here.
    if (!dlg || !block)
        return DLG_CANCEL;
    return waitForDialog(dlg);
}

int AppGlobal::choiceBox(
    LNQuickWindow* owner, const QString& msg, const QString& okText, const QString& cancelText, int type)
{
    // Always blocks; the custom labels are set after the dialog has opened and before the wait.
    AppMessageDialog* dlg = openMsgDialog(owner, msg, type, 2);
    if (!dlg)
        return DLG_CANCEL;
    dlg->setOkText(okText);
    dlg->setCancelText(cancelText);
    return waitForDialog(dlg);
}

QString AppGlobal::shownMessage(const QString& msg)
{
    // Blank or whitespace-only text is replaced by a fixed notice; any other text is capped to
    // kMaxMessageChars.
    if (msg.trimmed().isEmpty())
        return QStringLiteral("服务器没有说明失败的原因，请稍后再试。");
    return capText(msg, kMaxMessageChars);
}

QString AppGlobal::capText(const QString& text, int maxChars)
{
    // Counts QString units. Longer text is cut and an ellipsis appended, so the result has
    // maxChars + 1 units: with maxChars 5, "abcdefg" becomes "abcde…".
    return text.size() <= maxChars ? text : text.left(maxChars) + QStringLiteral("…");
}
