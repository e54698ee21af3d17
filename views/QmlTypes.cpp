#include "views/QmlTypes.h"

#include "LNTools/LNFullScreenItemWrap.h"
#include "LNTools/LNQuickWindow.h"
#include "LNTools/LNStringLengthValidator.h"
#include "app/AppGlobal.h"
#include "app/OfflineState.h"
#include "video/MediaStandIns.h"
#include "video/QYTFlashPlayer.h"
#include "video/QYTVLCVideoPlayer.h"
#include "video/MediaUrls.h"
#include "video/QYTVideoPlayer.h"
#include "views/ViewBanjiMgr.h"
#include "views/ViewChujiNew.h"
#include "views/ViewGuoxuejingdian.h"
#include "views/ViewHanzijiazu.h"
#include "views/ViewKaishukuaixie.h"
#include "views/ViewMain.h"
#include "views/ViewQimeng.h"
#include "views/ViewXingkai.h"
#include "views/ViewYingbishizi.h"
#include "views/ViewZuoyeMgr.h"
#include "webapi/base/WebApiMetaTypes.h"
#include "windows/OfflineLessons.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"
#include "windows/WndMsgDialog.h"
#include "windows/WndSplash.h"
#include "windows/WndVideoCacheSetting.h"
#include "windows/search/SearchController.h"

#include <QQmlEngine>
#include <QtQml>

namespace {
// Every registration below uses this URI, so renaming it breaks every import in the screens.
const char* const kUri = "cn.qingyan.cbe";

// Qt calls a singleton provider once per engine on first use; this one returns the existing
// instance rather than a new object, so every engine and the C++ side share one.
QObject* provideGlobal(QQmlEngine*, QJSEngine*)
{
    // The engine must not delete the process-wide object when it goes away.
    QQmlEngine::setObjectOwnership(AppGlobal::instance(), QQmlEngine::CppOwnership);
    return AppGlobal::instance();
}

// Same pattern for offline lessons: the shared instance, kept under C++ ownership.
QObject* provideOfflineLessons(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(OfflineLessons::instance(), QQmlEngine::CppOwnership);
    return OfflineLessons::instance();
}

QObject* provideOffline(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(OfflineState::instance(), QQmlEngine::CppOwnership);
    return OfflineState::instance();
}
} // namespace

void registerQmlTypes()
{
    // Item classes of the web API: known by name to LNJson and readable as lists in QML.
    WebApiMetaTypes::registerAll();

    qmlRegisterSingletonType<AppGlobal>(kUri, 1, 0, "LNGlobal", provideGlobal);
    // Whether the client works without the server, and the one line screens show for it.
    qmlRegisterSingletonType<OfflineState>(kUri, 1, 0, "LNOffline", provideOffline);
    qmlRegisterSingletonType<OfflineLessons>(kUri, 1, 0, "LNOfflineLessons", provideOfflineLessons);
    // Uncreatable: QML can hold and read these objects through LNGlobal but cannot instantiate
    // them, and an attempt fails with the given text as its error.
    qmlRegisterUncreatableType<UserInfo>(kUri, 1, 0, "UserInfo", QStringLiteral("read LNGlobal.userInfo"));
    qmlRegisterUncreatableType<NetworkHostItem>(
        kUri, 1, 0, "NetworkHostItem", QStringLiteral("read LNGlobal.networkHosts"));

    // ---- content views and players (one row each) ----
    qmlRegisterType<ViewMain>(kUri, 1, 0, "CRTOViewMain");
    qmlRegisterType<ViewYingbishizi>(kUri, 1, 0, "CRTOViewYingbishizi");
    qmlRegisterType<ViewChujiNew>(kUri, 1, 0, "CRTOViewChujiNew");
    qmlRegisterType<ViewKaishukuaixie>(kUri, 1, 0, "CRTOViewKaishukuaixie");
    qmlRegisterType<ViewXingkai>(kUri, 1, 0, "CRTOViewXingkai");
    qmlRegisterType<ViewQimeng>(kUri, 1, 0, "CRTOViewQimeng");
    qmlRegisterType<ViewGuoxuejingdian>(kUri, 1, 0, "CRTOViewGuoxuejingdian");
    qmlRegisterType<ViewHanzijiazu>(kUri, 1, 0, "CRTOViewHanzijiazu");
    qmlRegisterType<ViewBanjiMgr>(kUri, 1, 0, "CRTOViewBanjiMgr");
    qmlRegisterType<ViewZuoyeMgr>(kUri, 1, 0, "CRTOViewZuoyeMgr");
    // Unlike the providers above, this one makes a new MediaUrls and sets no ownership, so each
    // engine gets its own object and the engine owns it.
    qmlRegisterSingletonType<MediaUrls>(
        kUri, 1, 0, "MediaUrls", [](QQmlEngine*, QJSEngine*) -> QObject* { return new MediaUrls; });
    qmlRegisterType<SearchController>(kUri, 1, 0, "CRTOSearch");
    qmlRegisterType<QYTVideoPlayer>(kUri, 1, 0, "CRTOQYTVideoPlayer");
    qmlRegisterType<QYTVLCVideoPlayer>(kUri, 1, 0, "CRTOQYTVLCVideoPlayer");
    qmlRegisterType<QYTFlashPlayer>(kUri, 1, 0, "CRTOQYTFlashPlayer");
    MediaStandIns::registerIfMissing(); // QtAV 1.7 and VLCQt 1.1 where the real modules are absent

    // ---- windows and helper types (one row each) ----
    qmlRegisterType<WndSplash>(kUri, 1, 0, "CWndSplash");
    qmlRegisterType<WndLogin>(kUri, 1, 0, "CWndLogin");
    qmlRegisterType<WndMain>(kUri, 1, 0, "CWndMain");
    qmlRegisterType<WndMsgDialog>(kUri, 1, 0, "CWndMsgDialog");
    qmlRegisterType<WndVideoCacheSetting>(kUri, 1, 0, "CWndVideoCacheSetting");
    qmlRegisterType<LNStringLengthValidator>(kUri, 1, 0, "LNStringLengthValidator");
    qmlRegisterType<LNFullScreenItemWrap>(kUri, 1, 0, "LNFullScreenItemWrap");
    qmlRegisterType<LNQuickWindow>(kUri, 1, 0, "LNWindow"); // attached LNWindow.hitTestVisible
}
