#pragma once
// The settings the cache tests start from: the user record with caching on,
// the cache folder under `folder`, and the loopback file server reading there.
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/UserInfo.h"
#include "video/LnfsServer.h"

#include <QString>

// Returns the cache root ("<folder>/qyt_xw_vcache"), or an empty text with `error` set.
inline QString startCacheIn(const QString& folder, QString* error)
{
    if (!MainDBContext::openDatabase(error))
        return QString();
    AppGlobal* g = AppGlobal::instance();
    if (g->initUserInfo() != 0) {
        *error = QStringLiteral("no user record");
        return QString();
    }
    g->userInfo()->setVideoCache(1);
    g->setVideoCachePath(folder);
    LnfsServer::instance().setCacheRootProvider([] { return AppGlobal::instance()->getVideoCachePath(); });
    return g->getVideoCachePath();
}
