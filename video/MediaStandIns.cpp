#include "video/MediaStandIns.h"

#include "LNTools/LNLogCategories.h"
#include "app/AppGlobal.h"
#include "video/LnfsServer.h"
#include "video/QtAvMediaPlayer.h"
#include "video/VlcEnums.h"
#include "video/VlcMediaPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtQml>

bool MediaStandIns::moduleInstalled(const QString& uri)
{
    // Dots become slashes, the folder layout of QML imports: "a.b" is looked up as "a/b"; "QtAV"
    // stays as it is.
    const QString dir = QString(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
    const QString appDir = QCoreApplication::applicationDirPath();
    // The roots are Qt's QML import path, the program folder, its "qml" subfolder and the resource
    // prefix; the first holding a qmldir answers.
    const QStringList roots { QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath), appDir,
        appDir + QStringLiteral("/qml"), QStringLiteral(":/Resources") };
    for (const QString& root : roots)
        if (QFileInfo::exists(root + QLatin1Char('/') + dir + QStringLiteral("/qmldir")))
            return true;
    return false;
}

void MediaStandIns::registerIfMissing()
{
    // A static flag turns every later call into a no-op, so types are never registered twice.
    static bool done = false;
    if (done)
        return;
    done = true;

    LnfsServer::instance().setCacheRootProvider([] { return AppGlobal::instance()->getVideoCachePath(); });

    if (!moduleInstalled(QStringLiteral("QtAV"))) {
        qmlRegisterType<QtAvMediaPlayer>("QtAV", 1, 7, "MediaPlayer");
        qmlRegisterType(
            QUrl(QStringLiteral("qrc:/Resources/MediaStandIns/VideoOutput2.qml")), "QtAV", 1, 7, "VideoOutput2");
        qCDebug(lcVideo) << "QtAV not installed: using the Qt Multimedia stand-in";
    }
    if (!moduleInstalled(QStringLiteral("VLCQt"))) {
        qmlRegisterType<VlcMediaPlayer>("VLCQt", 1, 1, "VlcPlayer");
        qmlRegisterType(
            QUrl(QStringLiteral("qrc:/Resources/MediaStandIns/VlcVideoOutput.qml")), "VLCQt", 1, 1, "VlcVideoOutput");
        qmlRegisterUncreatableType<VlcEnums>("VLCQt", 1, 1, "Vlc", QStringLiteral("enums only"));
        qCDebug(lcVideo) << "VLC-Qt not installed: using the libvlc stand-in";
    }
}
