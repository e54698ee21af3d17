/*
 * Serves as the main window's controller for its QML pages: it handles page navigation, account
 * actions, leaving and restarting the program, and loading lesson and training data from web
 * services. Most loaders follow one path. A service object sends a request with a callback, and
 * the callback parses the reply. It then swaps the parsed objects into a member list with
 * replaceItems, emits that list's change signal, and finally emits stateNotify with the reply's
 * code and message. Leaving goes through event(), then sendExitNotice(), then finishExit(), and
 * the m_bExiting and m_bExitNoticeSent flags make each step run once. Copybook pages are saved
 * under the user data folder, either one after another in a blocking loop or one by one as tracked
 * replies that exitMJMTShow and the destructor can stop.
 */
#include "windows/WndMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJson.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/OfflineState.h"
#include "webapi/account/WebApiUser.h"
#include "webapi/materials/WebApiKWFZResult.h"
#include "webapi/materials/WebApiKWML2Result.h"
#include "webapi/materials/WebApiKWMLResult.h"
#include "webapi/materials/WebApiMaterials.h"
#include "webapi/materials/WebApiZTJGResult.h"
#include "webapi/materials/WebApiZTJGSZResult.h"
#include "webapi/mingtie/WebApiMingtie.h"
#include "webapi/mingtie/WebApiMingtieZTListResult.h"
#include "webapi/school/WebApiSchool.h"
#include "webapi/yingbi/WebApiYingbiBihua.h"
#include "webapi/yingbi/WebApiYingbiBushouListResult.h"
#include "webapi/yingbi/WebApiYingbiPianpang.h"
#include "webapi/zishi/WebApiZishi.h"
#include "webapi/zishi/WebApiZishiCatalogListResult.h"
#include "webapi/zishi/WebApiZishiSectionListResult.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {
// Resource path of the stroke-order page template. flashTemplatePath starts from it, and the test
// setter restores it when given an empty path.
const char* const kFlashTemplate = ":/Resources/Themes/VideoPlayer/FlashPlayer.html";
// Opens a chat with the contact number in the messenger's own client.
const char* const kContactLink = "http://wpa.qq.com/msgrd?v=3&uin=%1&site=qq&menu=yes";

// Function-local static, so one handler is shared by every window in the process. While it is
// empty, exitProgram falls back to QCoreApplication::exit.
std::function<void(int)>& exitHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

// Test hook that restartProgram checks first. When set, it replaces the program's own restart
// entirely.
std::function<bool()>& restartHandler()
{
    static std::function<bool()> handler;
    return handler;
}

// The program's own restart, given by the start-up code (which sits above the windows).
std::function<bool()>& programRestart()
{
    // Stays empty until setProgramRestart is called. While empty, restartProgram reports false.
    static std::function<bool()> restart;
    return restart;
}

// Every exit in this file goes through here, so a test hook can see the exit code without ending
// the event loop.
void exitProgram(int code)
{
    if (exitHandler())
        exitHandler()(code);
    else
        QCoreApplication::exit(code);
}

// Returned by reference so the test setter can overwrite it. getBishunHtml reads it only while its
// cached template is empty, so a change made after the first successful read has no effect on that
// window.
QString& flashTemplatePath()
{
    static QString path = QString::fromLatin1(kFlashTemplate);
    return path;
}

// Returns the test hook's result if a hook is set, otherwise the program restart's result, and
// false when neither exists. Callers run it after exitProgram: QCoreApplication::exit only makes
// the event loop return later, so the restart still gets to run.
bool restartProgram()
{
    if (restartHandler())
        return restartHandler()();
    return programRestart() && programRestart()();
}
} // namespace

// The materials service lives as long as the window and serves the lesson loaders and the exit
// notice. Other services are created per request and freed with their request.
WndMain::WndMain(QWindow* parent)
    : LNQuickWindow(false, parent)
    , m_pApp(AppGlobal::instance())
    , m_pMaterialsApi(new WebApiMaterials(this, this))
{
    // Root for copybook pages. mingtieFolder refuses any page folder that does not lie under it.
    m_strMingtieLocalPath = m_pApp->userDataPath() + QStringLiteral("/mjmt");
    connect(m_pApp, &AppGlobal::tokenInvalid, this, &WndMain::tokenInvalid);
    // Back from offline to a server that demands an update: the start-up takes it on.
    connect(OfflineState::instance(), &OfflineState::forcedUpdateOffered, this, [this] {
        // Once leaving has begun, whether through this handler, tokenInvalid or finishExit, a
        // second offer is ignored.
        if (m_bExiting)
            return;
        m_pApp->messageBox(this, QStringLiteral("网络已恢复，有必须安装的新版本，程序将重新启动以更新。"),
            AppGlobal::AlertInfo, true);
        // Set before exitProgram, so the Close event that follows passes straight through event()
        // and sends no exit notice.
        m_bExiting = true;
        exitProgram(0);
        if (!restartProgram())
            qCWarning(lcViews) << "could not start the program again";
    });
}

// Pending page replies are disconnected before deletion, so none of this window's handlers run for
// them during teardown. QPointer skips replies that are already gone.
WndMain::~WndMain()
{
    m_pApp->log(QStringLiteral("WndMain::~WndMain()"), AppGlobal::LogInfo);
    for (const QPointer<QNetworkReply>& reply : qAsConst(m_lstPageReplies)) {
        if (reply) {
            reply->disconnect(this);
            delete reply.data();
        }
    }
    // m_pKwml is owned only when the grade is not 1 (see openLessonCopy). For grade 1 it points
    // into m_lstKwml, which qDeleteAll frees two lines below, so deleting it here as well would
    // free it twice.
    if (m_nKwcs != 1)
        delete m_pKwml; // an owned copy
    qDeleteAll(m_lstKwml);
    delete m_pKwml2;
    qDeleteAll(m_lstKwml3);
    delete m_pKwml3Content;
    qDeleteAll(m_lstMlfz);
    delete m_pMlfz2;
    qDeleteAll(m_lstKwztjg);
    qDeleteAll(m_lstPpbs);
    qDeleteAll(m_lstYbbh);
    qDeleteAll(m_lstFhbh);
    qDeleteAll(m_lstZitie);
    // Each of the two posture kinds owns its catalog result and every cached section result.
    for (ZishiKind* kind : { &m_zz, &m_zzwb }) {
        delete kind->categories;
        qDeleteAll(kind->sections);
    }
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
    // An empty path puts the resource template back.
    flashTemplatePath() = path.isEmpty() ? QString::fromLatin1(kFlashTemplate) : path;
}

// Maps a view type to its QML page. An unknown type yields an empty string, which goView passes on
// unchanged.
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
    // The flag is never reset, so each window shows the message and restarts at most once.
    m_bTokenInvalidHandled = true;
    qCInfo(lcViews) << "login token expired: restarting";
    m_pApp->messageBox(this, QStringLiteral("您的登录信息已失效，请重新登录！"), AppGlobal::AlertError, true);
    // No exit notice on the way out: the server has ended this sign-in already.
    m_bExiting = true;
    // Exits first and then asks for a restart, in the same order as the forced-update handler in
    // the constructor.
    exitProgram(0);
    if (!restartProgram())
        qCWarning(lcViews) << "could not start the program again";
}

void WndMain::goView(int popto, int pushto)
{
    const QVariant popFile(viewFile(popto));
    const QVariant pushFile(viewFile(pushto));
    // Calls goViewQML on this window by name, with both files as QVariants. If this object has no
    // invokable method of that name and signature, invokeMethod fails and only a warning is
    // logged.
    if (!QMetaObject::invokeMethod(this, "goViewQML", Q_ARG(QVariant, popFile), Q_ARG(QVariant, pushFile)))
        qCWarning(lcViews) << "the window has no goViewQML";
}

void WndMain::svrHostChange(QString url)
{
    NetworkHostItem* selected = nullptr;
    NetworkHostItem* wanted = nullptr;
    const QList<NetworkHostItem*> hosts = m_pApp->networkHosts();
    // One pass finds both the first checked host and the first host whose url matches.
    for (NetworkHostItem* host : hosts) {
        if (!selected && host->checked())
            selected = host;
        if (!wanted && host->url() == url)
            wanted = host;
    }
    // Covers both the case where the wanted host is already the checked one and the case where
    // neither exists. Either way nothing changes.
    if (selected == wanted)
        return;
    // For example, with host A checked and B wanted, A is unchecked, B is checked and VideoHost
    // becomes B's url. With an unknown url, A is still unchecked, no host stays checked and the
    // config is left as it was.
    if (selected)
        selected->setChecked(false);
    if (!wanted)
        return;
    wanted->setChecked(true);
    m_pApp->config()->setValue(QStringLiteral("VideoHost"), url);
}

void WndMain::modifyPWD(QString pwd, QString npwd)
{
    // The window is passed as owner, so the callback's qobject_cast finds it. The callback returns
    // early whenever owner is not a WndMain.
    auto* api = new WebApiUser(this, this);
    WebApiUser::ModifyPasswordParams params;
    params.token = m_pApp->userInfo()->token();
    params.password = pwd;
    params.newpassword = npwd;
    params.platform = QStringLiteral("2");
    // npwd is captured by value because the callback runs after this method has returned.
    LNHttpRequest* request = api->modifyPassword(&params, [npwd](QObject* owner, QNetworkReply* reply) {
        auto* self = qobject_cast<WndMain*>(owner);
        if (!self)
            return;
        LNJsonResult result(reply);
        // The new password is stored only when the server accepts the change. The notice is
        // emitted in every case.
        if (result.code() == LNJsonResult::CodeSuccess)
            self->rememberNewPassword(npwd);
        emit self->stateNotify(NTS_ModPWD, result.code(), result.msg());
    });
    // If no request was made, the service is freed here and the failure is reported at once
    // through the same signal QML already listens to.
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
    // The in-memory password is always updated, but it is written to disk only when the UserREMPWD
    // setting is on. A non-zero save result is only logged.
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
    // openUrl returns false when the system has no handler for the link.
    if (!QDesktopServices::openUrl(QUrl(contactLink(qq))))
        qCWarning(lcViews) << "no handler for the contact link";
}

void WndMain::sendFeed(QString content)
{
    // Follows the same pattern as modifyPWD: a per-call service that the request owns, with a
    // failure notice sent at once when no request can be made.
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
    // An empty path is rejected here because QDir with an empty path refers to the current
    // directory.
    if (url.isEmpty())
        return;
    // Walks into subdirectories recursively. Only files whose suffix is exactly "mp4"
    // (case-sensitive) are considered. Unreadable files are skipped silently, and each undeletable
    // file gets its own modal message.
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
    // The template is read once per window and cached. If it cannot be read, the cache stays
    // empty, this call returns an empty page, and the next call tries again.
    if (m_strFlashHtmlTemplate.isEmpty()) {
        QFile file(flashTemplatePath());
        if (file.open(QIODevice::ReadOnly))
            m_strFlashHtmlTemplate = QString::fromUtf8(file.readAll());
        else
            qCWarning(lcViews) << "stroke-order page missing:" << file.fileName();
    }
    // Replacing on a copy keeps the cached template's "%1" for later calls. Every "%1" in the page
    // is replaced with swf.
    QString page = m_strFlashHtmlTemplate;
    return page.replace(QLatin1String("%1"), swf);
}

bool WndMain::event(QEvent* event)
{
    // Until m_bExiting is set, every Close is ignored. A second close while the notice is pending
    // does nothing more, because sendExitNotice returns early.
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
    // Set before sending, so only one exit notice goes out per window.
    m_bExitNoticeSent = true;
    WebApiMaterials::SoftExitParams params;
    params.platform = QStringLiteral("2");
    // The reply's content is ignored; any answer at all ends the program.
    LNHttpRequest* request = m_pMaterialsApi->softExit(&params, [](QObject* owner, QNetworkReply*) {
        if (auto* self = qobject_cast<WndMain*>(owner))
            self->finishExit();
    });
    if (!request) {
        // If no request could be made, there is nothing to wait for, so the program exits at once.
        finishExit();
        return;
    }
    // A server that never answers must not keep the program open.
    QTimer::singleShot(kExitNoticeWaitMs, this, [this]() {
        // Logs only when the timer fires before the reply has ended the program.
        if (!m_bExiting)
            qCInfo(lcViews) << "no answer to the exit notice; quitting";
        finishExit();
    });
}

// Idempotent: only the first call sets the flag and exits.
void WndMain::finishExit()
{
    if (m_bExiting)
        return;
    m_bExiting = true;
    exitProgram(0);
}

// ---- textbook lessons and training ------------------------------------------

namespace {

// The same platform value that the account methods above pass as a literal.
const char* const kPlatform = "2";
const char* const kMediaRoot = "/ruda_data/";
const char* const kMediaCommon = "common/";

// Puts `fresh` in place of `list`; the old items go once QML has let go of them.
template <class T> void replaceItems(QList<T*>& list, const QList<T*>& fresh)
{
    for (T* old : qAsConst(list))
        old->deleteLater();
    list = fresh;
}

// Reads the array at path inside data. Elements that fromJson turns into null are dropped, and a
// missing or non-array value gives an empty list.
template <class T> QList<T*> mapList(const QJsonValue& data, const QString& path)
{
    QList<T*> items;
    for (const QJsonValue& element : LNJson::valueAt(data, path).toArray())
        if (T* item = LNJson::fromJson<T>(element))
            items.append(item);
    return items;
}

// A keyed operation: its own service object, registered with the application
// object under `key`, and deleted together with the request.
template <class Api> LNHttpRequest* keyed(AppGlobal* app, const char* key, Api* api, LNHttpRequest* request)
{
    if (!request) {
        delete api;
        return nullptr;
    }
    app->addRequest(QString::fromLatin1(key), request);
    api->setParent(request);
    return request;
}

} // namespace

QList<WebApiKWML2Item*> WndMain::kwml2List() const
{
    // Empty until a grade-2 catalog has loaded successfully.
    return m_pKwml2 ? m_pKwml2->items() : QList<WebApiKWML2Item*>();
}

// Only switches the pointer and never frees the previous lesson. Freeing is left to releaseKwml
// and the destructor.
void WndMain::setKwml(KWMLItem* item)
{
    if (m_pKwml == item)
        return;
    m_pKwml = item;
    emit kwmlChanged();
}

void WndMain::setKwcs(int cs)
{
    if (m_nKwcs != cs) {
        m_nKwcs = cs;
        emit kwcsChanged();
    }
}

// releaseKwml runs first, so ownership is decided by the grade of the lesson being closed. A
// closed grade-2 copy is freed, while a grade-1 list item only loses the pointer. The grade is set
// before the lesson, so the grade is already current when kwmlChanged fires.
void WndMain::openLessonCopy(int cs, const QString& number, const QString& kwbt)
{
    releaseKwml(); // by the grade still open
    auto* copy = new KWMLItem;
    copy->setNumber(number);
    copy->setKwbt(kwbt);
    setKwcs(cs);
    setKwml(copy);
}

// The pointer is cleared before the deferred delete, so bindings see null before the object goes
// away.
void WndMain::releaseKwml()
{
    if (m_nKwcs != 1 && m_pKwml) {
        KWMLItem* copy = m_pKwml;
        setKwml(nullptr);
        copy->deleteLater();
    }
}

void WndMain::loadMaterialsMulu(int yingbi_id)
{
    // The reply takes one of three shapes depending on yingbi_id: 2 keeps the whole result object,
    // 3 maps data.list into items, and any other value copies records into KWMLItems. Each shape
    // ends with NTS_KWMLLoaded, successful or not, and on failure the previous data stays.
    m_pMaterialsApi->getYingbiHighCate(yingbi_id, [this, yingbi_id](QObject*, QNetworkReply* reply) {
        if (yingbi_id == 2) {
            auto* result = new WebApiKWML2Result(reply);
            const int code = result->code();
            const QString msg = result->msg();
            // The new result is kept only on success. The previous one is deleted later and a
            // failed result at once.
            if (code == LNJsonResult::CodeSuccess) {
                if (m_pKwml2)
                    m_pKwml2->deleteLater();
                m_pKwml2 = result;
                emit kwml2ListChanged();
            } else {
                delete result;
            }
            emit stateNotify(NTS_KWMLLoaded, code, msg);
            return;
        }
        if (yingbi_id == 3) {
            LNJsonResult result(reply);
            if (result.isSuccess()) {
                replaceItems(m_lstKwml3, mapList<WebApiKWML3Item>(result.data(), QStringLiteral("list")));
                emit kwml3ListChanged();
            }
            emit stateNotify(NTS_KWMLLoaded, result.code(), result.msg());
            return;
        }
        WebApiKWMLResult result(reply);
        if (result.isSuccess()) {
            // The open lesson points into this list: it goes with it.
            if (m_nKwcs == 1 && m_lstKwml.contains(m_pKwml))
                setKwml(nullptr);
            QList<KWMLItem*> items;
            for (const WebApiKWMLResult::Record& r : result.items()) {
                auto* item = new KWMLItem;
                item->setId(r.id);
                item->setNumber(r.number);
                item->setKwbt(r.kwbt);
                item->setJxsfz(r.jxsfz);
                item->setBhjj(r.bhjj);
                item->setBhlx(r.bhlx);
                item->setKtlx1(r.ktlx1);
                item->setKtlx1ms(r.ktlx1ms);
                item->setKtlx2(r.ktlx2);
                item->setYbfft1(r.ybfft1);
                item->setYbffms(r.ybffms);
                item->setJgtdt1(r.jgtdt1);
                item->setJgtdms(r.jgtdms);
                items.append(item);
            }
            replaceItems(m_lstKwml, items);
            emit kwmlListChanged();
        }
        emit stateNotify(NTS_KWMLLoaded, result.code(), result.msg());
    });
}

void WndMain::openKWML(int cs, QString number)
{
    // The lesson is looked up by number in the loaded list. If nothing matches, the lesson becomes
    // null but the request is still sent.
    releaseKwml();
    KWMLItem* found = nullptr;
    for (KWMLItem* item : qAsConst(m_lstKwml)) {
        if (item->number() == number) {
            found = item;
            break;
        }
    }
    setKwml(found);
    setKwcs(cs);
    m_pMaterialsApi->getYingbiFanziList(number, [this](QObject*, QNetworkReply* reply) {
        WebApiKWFZResult result(reply);
        if (result.isSuccess()) {
            QList<KWFZItem*> items;
            for (const WebApiKWFZResult::Record& r : result.items()) {
                auto* item = new KWFZItem;
                item->setID(r.ID);
                item->setNumber(r.number);
                item->setKwbt(r.kwbt);
                item->setKwfz(r.kwfz);
                item->setJxsfz(r.jxsfz);
                item->setFzjx(r.fzjx);
                item->setIs_swjz(r.is_swjz);
                item->setIs_bishun(r.is_bishun);
                item->setIs_fenbi(r.is_fenbi);
                item->setIs_yingbi(r.is_yingbi);
                // Each record's number and title are overwritten with the open lesson's own.
                if (m_pKwml) {
                    item->setNumber(m_pKwml->number());
                    item->setKwbt(m_pKwml->kwbt());
                }
                items.append(item);
            }
            replaceItems(m_lstMlfz, items);
            emit mlfzListChanged();
            // For grades above 1, loading continues to the structure groups, and
            // applyStructureGroups sends the single NTS_KWMLFZLoaded notice. Grade 1, a failure,
            // or a missing lesson report here instead.
            if (m_nKwcs > 1 && m_pKwml) {
                loadKWZJTG(m_pKwml->number()); // that continuation reports
                return;
            }
        }
        emit stateNotify(NTS_KWMLFZLoaded, result.code(), result.msg());
    });
}

void WndMain::openKWML2(int cs, WebApiKWML2WordItem* wi)
{
    // A null item is ignored, and no notice is sent.
    if (!wi)
        return;
    openLessonCopy(cs, wi->number(), wi->kwbt());
    m_pMaterialsApi->getYingbiMiddleCateInfo(wi->number(), [this](QObject*, QNetworkReply* reply) {
        auto* result = new WebApiKWFZ2Result(reply);
        const int code = result->code();
        const QString msg = result->msg();
        // The result object itself is kept and exposed to QML on success. A failed result is freed
        // at once.
        if (code == LNJsonResult::CodeSuccess) {
            if (m_pMlfz2)
                m_pMlfz2->deleteLater();
            m_pMlfz2 = result;
            emit mlfz2ListChanged();
        } else {
            delete result;
        }
        emit stateNotify(NTS_KWMLFZLoaded, code, msg);
    });
}

void WndMain::openKWML3(int cs, WebApiKWML3Item* wi)
{
    if (!wi)
        return;
    openLessonCopy(cs, wi->number(), wi->kwbt());
    m_pMaterialsApi->getYingbiHighCateInfo(wi->number(), [this](QObject*, QNetworkReply* reply) {
        LNJsonResult result(reply);
        if (result.isSuccess()) {
            if (m_pKwml3Content)
                m_pKwml3Content->deleteLater();
            // The previous content is released later, because QML may still be showing it.
            m_pKwml3Content = LNJson::fromJson<WebApiKWML3ContentItem>(result.data());
            emit kwml3ContentChanged();
        }
        emit stateNotify(NTS_KWMLFZLoaded, result.code(), result.msg());
    });
}

void WndMain::loadKWZJTG(QString lc)
{
    m_pMaterialsApi->getJiegouList(lc, [this](QObject*, QNetworkReply* reply) { applyStructureGroups(reply); });
}

// Replacing the groups releases the old ones, which also clears any QPointer that loadKWZJTGSZ
// still holds to them.
void WndMain::applyStructureGroups(QNetworkReply* reply)
{
    WebApiZTJGResult result(reply);
    if (result.isSuccess()) {
        QList<KWZTJGItem*> groups;
        for (const WebApiZTJGResult::Record& r : result.items()) {
            auto* group = new KWZTJGItem;
            group->setId(r.id);
            group->setType(r.type);
            groups.append(group);
        }
        replaceItems(m_lstKwztjg, groups);
        emit kwztjgChanged();
    }
    emit stateNotify(NTS_KWMLFZLoaded, result.code(), result.msg());
}

void WndMain::loadKWZJTGSZ(QString lc, QString jc)
{
    KWZTJGItem* group = nullptr;
    for (KWZTJGItem* g : qAsConst(m_lstKwztjg)) {
        if (g->type() == jc) {
            group = g;
            break;
        }
    }
    if (!group) {
        // A code of 1 reports a structure type that is not among the loaded groups.
        emit stateNotify(NTS_KWZTJGSZLoaded, 1, QStringLiteral("字体结构无效！"));
        return;
    }
    // A group's characters are cached: once loaded, they are reported as success without a new
    // request.
    if (!group->jgsz().isEmpty()) {
        emit stateNotify(NTS_KWZTJGSZLoaded, LNJsonResult::CodeSuccess, QString());
        return;
    }
    // The group may be replaced (another lesson opened) before the reply arrives.
    QPointer<KWZTJGItem> target(group);
    LNHttpRequest* request = m_pMaterialsApi->getShengziList(lc, jc, [this, target](QObject*, QNetworkReply* reply) {
        WebApiZTJGSZResult result(reply);
        if (result.isSuccess() && target) {
            // Adds the new characters to the group's existing list.
            QList<KWZTJGSZItem*> chars = target->jgsz();
            for (const WebApiZTJGSZResult::Record& r : result.items()) {
                auto* ch = new KWZTJGSZItem;
                ch->setId(r.id);
                ch->setType(r.type);
                ch->setNumber(r.number);
                ch->setWord(r.word);
                ch->setJgflgcfx(r.jgflgcfx);
                ch->setMiaoshu(r.miaoshu);
                ch->setKwbt(r.kwbt);
                chars.append(ch);
            }
            target->setJgsz(chars);
        }
        // The registration is removed whatever the outcome, including when the group has gone
        // meanwhile.
        m_pApp->removeRequest(QStringLiteral("loadKWZJTGSZ"), result.code(), false);
        emit stateNotify(NTS_KWZTJGSZLoaded, result.code(), result.msg());
    });
    if (request)
        m_pApp->addRequest(QStringLiteral("loadKWZJTGSZ"), request);
}

int WndMain::loadZishiCategories(ZishiKind& kind, const QString& zst)
{
    // Returns 1 when the categories are already loaded, with no request and no notice. Otherwise
    // it returns 0 after starting the load.
    if (kind.categories && !kind.categories->items().isEmpty())
        return 1;
    // kind is m_zz or m_zzwb, members that live as long as the window, so the callback can keep a
    // pointer to it.
    ZishiKind* k = &kind;
    auto* api = new WebApiZishi(this, nullptr);
    keyed(m_pApp, kind.catKey, api,
        api->getZishiCatalogList(QString::fromLatin1(kPlatform), zst, [this, k](QObject*, QNetworkReply* reply) {
            auto* result = new WebApiZishiCatalogListResult(reply);
            const int code = result->code();
            const QString msg = result->msg();
            // The old categories are freed on every reply, so a failed reload leaves this kind
            // with no categories.
            delete k->categories;
            k->categories = nullptr;
            if (code == LNJsonResult::CodeSuccess)
                k->categories = result;
            else
                delete result;
            m_pApp->removeRequest(QString::fromLatin1(k->catKey), code, false);
            emit stateNotify(k->catLoaded, code, msg);
        }));
    return 0;
}

int WndMain::loadZishiSections(ZishiKind& kind, const QString& subtype)
{
    // Returns -1 without categories, -2 for a subtype missing from them, 1 when that subtype is
    // already cached, and 0 after starting the load.
    if (!kind.categories || kind.categories->items().isEmpty())
        return -1;
    bool known = false;
    for (const WebApiZishiCatalogListResult::Record& r : kind.categories->items())
        known = known || r.sub_type == subtype;
    if (!known)
        return -2;
    if (kind.sections.contains(subtype))
        return 1;
    ZishiKind* k = &kind;
    auto* api = new WebApiZishi(this, nullptr);
    keyed(m_pApp, kind.secKey, api,
        api->getZishiSectionList(
            QString::fromLatin1(kPlatform), subtype, [this, k, subtype](QObject*, QNetworkReply* reply) {
                auto* result = new WebApiZishiSectionListResult(reply);
                const int code = result->code();
                const QString msg = result->msg();
                if (code == LNJsonResult::CodeSuccess) {
                    // Built once, with the host chosen now.
                    const QString host = m_pApp->getCurrentNetworkHostHost();
                    for (WebApiZishiSectionListResult::Record& r : result->items())
                        r.url = QStringLiteral("http://%1%2%3%4")
                                    .arg(host, QLatin1String(kMediaRoot), QLatin1String(kMediaCommon), r.url);
                    delete k->sections.value(subtype);
                    k->sections.insert(subtype, result);
                } else {
                    delete result;
                }
                m_pApp->removeRequest(QString::fromLatin1(k->secKey), code, false);
                // On success, the message argument carries the subtype instead of the server
                // message, so QML can tell which subtype has arrived.
                emit stateNotify(k->secLoaded, code, code == LNJsonResult::CodeSuccess ? subtype : msg);
            }));
    return 0;
}

int WndMain::loadZZList(QString zst)
{
    // m_zz is passed as the kind for these two loaders, and the WB pair below passes m_zzwb.
    return loadZishiCategories(m_zz, zst);
}

int WndMain::loadZZSecList(QString subtype)
{
    return loadZishiSections(m_zz, subtype);
}

int WndMain::loadZZWBList(QString zst)
{
    return loadZishiCategories(m_zzwb, zst);
}

int WndMain::loadZZWBSecList(QString subtype)
{
    return loadZishiSections(m_zzwb, subtype);
}

QString WndMain::getZZSecVideoUrl(QString subtype, int idx)
{
    // Only "zztj" and "zzzd" are looked up in m_zz; every other subtype is looked up in m_zzwb. A
    // missing subtype or an index out of range gives an empty url.
    const bool posture = subtype == QLatin1String("zztj") || subtype == QLatin1String("zzzd");
    const WebApiZishiSectionListResult* sections = (posture ? m_zz : m_zzwb).sections.value(subtype);
    if (!sections || idx < 0 || idx >= sections->items().size())
        return QString();
    return sections->items().at(idx).url;
}

QVariantList WndMain::getZZCatList(bool penHolding) const
{
    QVariantList list;
    // penHolding true reads m_zzwb, otherwise m_zz. Each entry is a map with sub_type and
    // sub_type_name.
    const WebApiZishiCatalogListResult* categories = (penHolding ? m_zzwb : m_zz).categories;
    if (!categories)
        return list;
    for (const WebApiZishiCatalogListResult::Record& r : categories->items())
        list.append(QVariantMap { { QStringLiteral("sub_type"), r.sub_type },
            { QStringLiteral("sub_type_name"), r.sub_type_name } });
    return list;
}

QStringList WndMain::getZZSecNames(QString subtype) const
{
    QStringList names;
    // Names from both kinds are joined, m_zz first, so a subtype cached in both appears twice.
    for (const ZishiKind* kind : { &m_zz, &m_zzwb })
        if (const WebApiZishiSectionListResult* sections = kind->sections.value(subtype))
            for (const WebApiZishiSectionListResult::Record& r : sections->items())
                names.append(r.medianame);
    return names;
}

void WndMain::loadPPBSList(QString pianpang_code)
{
    auto* api = new WebApiYingbiPianpang(this, nullptr);
    keyed(m_pApp, "loadPPBSList", api,
        api->getPianpangList(
            QString(), QString::fromLatin1(kPlatform), pianpang_code, [this](QObject*, QNetworkReply* reply) {
                WebApiYingbiBushouListResult result(reply);
                if (result.isSuccess()) {
                    // The window frees these items later, through replaceItems or the destructor.
                    replaceItems(m_lstPpbs, result.takeItems());
                    emit ppbsListChanged();
                }
                m_pApp->removeRequest(QStringLiteral("loadPPBSList"), result.code(), false);
                emit stateNotify(NTS_PPBSLoaded, result.code(), result.msg());
            }));
}

QString WndMain::getPPBSVideoUrl(QString path, QString fb_path)
{
    Q_UNUSED(path)
    return fb_path;
}

void WndMain::loadYBBHList(QString bihua_code)
{
    auto* api = new WebApiYingbiBihua(this, nullptr);
    keyed(m_pApp, "loadYBBHList", api,
        api->getJbbh(QString::fromLatin1(kPlatform), bihua_code, [this](QObject*, QNetworkReply* reply) {
            LNJsonResult result(reply);
            if (result.isSuccess()) {
                replaceItems(m_lstYbbh, mapList<WebApiYingbiBihuaItem>(result.data(), QStringLiteral("list")));
                emit ybbhListChanged();
            }
            m_pApp->removeRequest(QStringLiteral("loadYBBHList"), result.code(), false);
            emit stateNotify(NTS_YBBHLoaded, result.code(), result.msg());
        }));
}

int WndMain::loadFHBHList(QString bihua_code)
{
    // Returns 0 without a request when the list is already loaded, and 1 once a load has been
    // attempted. The reply is reported with the same notice type as loadYBBHList.
    if (!m_lstFhbh.isEmpty())
        return 0;
    auto* api = new WebApiYingbiBihua(this, nullptr);
    keyed(m_pApp, "loadFHBHList", api,
        api->getFhbh(QString::fromLatin1(kPlatform), bihua_code, [this](QObject*, QNetworkReply* reply) {
            LNJsonResult result(reply);
            if (result.isSuccess()) {
                replaceItems(
                    m_lstFhbh, mapList<WebApiYingbiBihuaSubCate>(result.data(), QStringLiteral("list")));
                emit fhbhListChanged();
            }
            m_pApp->removeRequest(QStringLiteral("loadFHBHList"), result.code(), false);
            emit stateNotify(NTS_YBBHLoaded, result.code(), result.msg());
        }));
    return 1;
}

QString WndMain::getYBBHVideoUrl(QString path, int type, QString name)
{
    const QString host = m_pApp->getCurrentNetworkHostHost();
    if (name == QLatin1String("spjj")) {
        const QString kind = type == 102 ? QStringLiteral("fanzi")
            : type == 103                ? QStringLiteral("ssc")
                                         : QStringLiteral("bh");
        return QStringLiteral("http://%1%2%3%4%5.mp4")
            .arg(host, QLatin1String(kMediaRoot), QLatin1String(kMediaCommon), path, kind);
    }
    // Otherwise the file name is the type's key text followed by name. A type without key text
    // gives an empty url.
    const QString key = AppGlobal::videoTypeKeyText(type);
    if (key.isEmpty())
        return QString();
    return QStringLiteral("http://%1%2%3%4%5%6.mp4")
        .arg(host, QLatin1String(kMediaRoot), QLatin1String(kMediaCommon), path, key, name);
}

void WndMain::loadMJMTList(QString ziti_code)
{
    auto* api = new WebApiMingtie(this, nullptr);
    keyed(m_pApp, "loadMJMTList", api,
        api->getZuopinList(QString(), QString::fromLatin1(kPlatform), ziti_code, [this](QObject*, QNetworkReply* reply) {
            WebApiMingtieZTListResult result(reply);
            if (result.isSuccess()) {
                replaceItems(m_lstZitie, result.takeItems());
                emit zitieListChanged();
            }
            m_pApp->removeRequest(QStringLiteral("loadMJMTList"), result.code(), false);
            emit stateNotify(NTS_MJMTLoaded, result.code(), result.msg());
        }));
}

QString WndMain::mingtieFolder(const QString& path, const QString& zuopin) const
{
    // path and zuopin come from the server: never let them lead out of the folder.
    const QString root = QDir::cleanPath(m_strMingtieLocalPath);
    // path and zuopin are joined without a separator. cleanPath resolves ".." before the prefix
    // test: with root "/u/mjmt", path "../x/" and zuopin "y", the folder becomes "/u/x/y" and is
    // refused. The root itself, or an empty zuopin, is refused too.
    const QString folder = QDir::cleanPath(QStringLiteral("%1/%2%3").arg(m_strMingtieLocalPath, path, zuopin));
    if (zuopin.isEmpty() || !folder.startsWith(root + QLatin1Char('/')))
        return QString();
    return folder;
}

QString WndMain::mingtiePageName(int page)
{
    // Pages are padded to two digits: 3 gives "03.jpg", 12 gives "12.jpg" and 100 gives "100.jpg".
    return QStringLiteral("%1.jpg").arg(page, 2, 10, QLatin1Char('0'));
}

QNetworkReply* WndMain::requestPage(const QString& path, const QString& zuopin, int page) const
{
    const QUrl url(QStringLiteral("http://%1/%2%3/%4")
                       .arg(m_pApp->getCurrentNetworkHostHost(), path, zuopin, mingtiePageName(page)));
    // The returned reply belongs to the caller, who must delete it.
    return LNHttpClient::instance()->manager()->get(QNetworkRequest(url));
}

// Returns false, leaving the file untouched, on a network error, an empty body, or a size that
// differs from the announced one.
bool WndMain::savePage(QNetworkReply* reply, const QString& file)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return false;
    // A connection closed half-way can still end without an error: check the size.
    bool sized = false;
    // sized stays false when there is no Content-Length header, and then the size check is
    // skipped.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&sized);
    if (sized && announced != data.size()) {
        qCWarning(lcViews) << "copybook page incomplete:" << file << data.size() << "of" << announced;
        return false;
    }
    // Written beside the page and renamed into place: a page file is always whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        qCWarning(lcViews) << "copybook page not written:" << file << out.errorString();
        return false;
    }
    return true;
}

void WndMain::cacheMJMT(QString path, QString zuopin, int total)
{
    const QString folder = mingtieFolder(path, zuopin);
    if (folder.isEmpty()) {
        qCWarning(lcViews) << "copybook folder refused:" << path << zuopin;
        return;
    }
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    // Any files present, whatever their names, count as pages. When there are at least total of
    // them, the copybook is treated as complete.
    if (dir.entryList(QDir::Files).size() >= total)
        return;
    QPointer<WndMain> self(this);
    // Pages that already exist are skipped. A page that fails to save is not retried here, and the
    // loop goes on to the next one.
    for (int page = 1; page <= total; ++page) {
        const QString name = mingtiePageName(page);
        if (QFileInfo(dir.filePath(name)).isFile())
            continue;
        QNetworkReply* reply = requestPage(path, zuopin, page);
        // A local event loop waits for each page in turn, and other events, including a close of
        // this window, are handled while it waits.
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished would never signal again, so the wait is skipped for
        // it.
        if (!reply->isFinished())
            loop.exec();
        savePage(reply, dir.filePath(name));
        reply->deleteLater();
        if (!self)
            return; // the window went while we waited
    }
}

// num is zero-based, and page num + 1 is fetched. A refused or uncreatable folder is reported as
// ContentAccessDenied for that num.
void WndMain::cacheMJMTEx(QString path, QString zuopin, int num)
{
    const QString folder = mingtieFolder(path, zuopin);
    if (folder.isEmpty() || !QDir(folder).mkpath(QStringLiteral("."))) {
        qCWarning(lcViews) << "copybook folder refused:" << path << zuopin;
        emit stateNotify(NTS_MJMTImageDownloaded, QNetworkReply::ContentAccessDenied, num);
        return;
    }
    const QString file = QDir(folder).filePath(mingtiePageName(num + 1));
    QNetworkReply* reply = requestPage(path, zuopin, num + 1);
    // As a child of the window, the reply is deleted with the window. The list lets exitMJMTShow
    // and the destructor reach it.
    reply->setParent(this); // aborted with the window
    m_lstPageReplies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, num]() {
        m_lstPageReplies.removeAll(reply);
        int error = reply->error();
        // A network error passes through as is, a cancelled reply becomes CodeCanceled, and an
        // error-free reply that savePage rejects becomes UnknownContentError.
        if (!savePage(reply, file) && error == QNetworkReply::NoError)
            error = QNetworkReply::UnknownContentError; // nothing usable arrived
        else if (error == QNetworkReply::OperationCanceledError)
            error = LNJsonResult::CodeCanceled;
        reply->deleteLater();
        emit stateNotify(NTS_MJMTImageDownloaded, error, num);
    });
}

void WndMain::exitMJMTShow()
{
    // The viewer has closed: pages nobody waits for any more are not fetched.
    const QList<QPointer<QNetworkReply>> running = m_lstPageReplies;
    for (const QPointer<QNetworkReply>& reply : running)
        if (reply)
            reply->abort();
}
