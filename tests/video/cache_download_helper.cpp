// Helper process of the cache crash test: runs one cache download of the URL
// given ("lnpb://...") into the cache folder given and prints its outcome.
// The test kills it (SIGKILL) at random points on the way.
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "video/QYTVideoPlayer.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: cache_download_helper CACHE_FOLDER LNPB_URL\n");
        return 2;
    }
    QString error;
    if (!MainDBContext::openDatabase(&error) || AppGlobal::instance()->initUserInfo() != 0) {
        std::fprintf(stderr, "cache_download_helper: %s\n", qPrintable(error));
        return 2;
    }
    AppGlobal::instance()->userInfo()->setVideoCache(1);
    AppGlobal::instance()->setVideoCachePath(args.at(1));
    QYTVideoPlayer player;
    QObject::connect(&player, &QYTVideoPlayer::stateNotify, [](int id, int nRet, const QVariant& oRet) {
        if (id != QYTVideoPlayer::NT_CacheVideoFinish)
            return;
        std::printf("finished %d %s\n", nRet, qPrintable(oRet.toString()));
        std::fflush(stdout);
        QCoreApplication::exit(nRet == 0 ? 0 : 1);
    });
    player.cacheVideoProc(args.at(2));
    return app.exec();
}
