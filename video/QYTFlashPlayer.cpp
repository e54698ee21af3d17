/*
 * Finds the Ruffle emulator folder and publishes it on the loopback server, so a page can load the
 * scripts from the server's origin. The constructor stores either that base URL or a message for
 * the user, and available() only tests whether the base URL is set. movieUrl sends http movies
 * through a relay on the same origin. When a test override is set, it replaces the folder search.
 */
#include "video/QYTFlashPlayer.h"

#include "LNTools/LNLogCategories.h"
#include "video/LnfsServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

QYTFlashPlayer::QYTFlashPlayer(QObject* parent)
    : QObject(parent)
{
    // The checks run in order: missing folder, then server not listening; otherwise the folder is
    // published as "ruffle-" plus the first 8 hex digits of the MD5 of its path.
    const QString dir = emulatorDir();
    LnfsServer& server = LnfsServer::instance();
    if (dir.isEmpty())
        m_strError = QStringLiteral("未找到笔顺动画播放组件（ruffle）。");
    else if (!server.isListening())
        m_strError = QStringLiteral("本地服务未启动，无法播放笔顺动画。");
    else
        // Named after the folder: the web cache then never serves another folder's files.
        m_baseUrl = server.publishFolder(QStringLiteral("ruffle-")
                + QString::fromLatin1(QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Md5).toHex().left(8)),
            dir);
    // publishFolder can still return empty, e.g. when the folder has gone; the generic message
    // keeps errorString non-empty whenever available() is false.
    if (m_baseUrl.isEmpty() && m_strError.isEmpty())
        m_strError = QStringLiteral("无法播放笔顺动画。");
    if (!m_strError.isEmpty())
        qCWarning(lcVideo) << "flash:" << m_strError;
}

namespace {
QString& emulatorDirOverride()
{
    static QString dir;
    return dir;
}
} // namespace

void QYTFlashPlayer::setEmulatorDirForTests(const QString& dir)
{
    emulatorDirOverride() = dir;
}

QString QYTFlashPlayer::emulatorDir()
{
    // With an override, only that folder counts, and only if it holds ruffle.js; otherwise the
    // result is empty, with no fallback to the search.
    if (!emulatorDirOverride().isEmpty())
        return QFileInfo(emulatorDirOverride() + QStringLiteral("/ruffle.js")).isFile() ? emulatorDirOverride()
                                                                                        : QString();
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList candidates { programFolder + QStringLiteral("/ruffle") };
#ifdef XW_RUFFLE_INSTALLED
    candidates << QDir::cleanPath(programFolder + QStringLiteral("/" XW_RUFFLE_INSTALLED));
#endif
#ifdef XW_RUFFLE_DIR
    candidates << QStringLiteral(XW_RUFFLE_DIR);
#endif
    // The first candidate holding ruffle.js wins: beside the program, then the build-time path
    // relative to it, then the build-time folder; each is added only when its macro is defined.
    for (const QString& dir : candidates) {
        if (QFileInfo(dir + QStringLiteral("/ruffle.js")).isFile())
            return dir;
    }
    return QString();
}

QString QYTFlashPlayer::movieUrl(const QString& swf) const
{
    const QUrl remote(swf.trimmed());
    // Only a trimmed "http" scheme, in any case, is relayed; anything else is returned untrimmed,
    // as is every URL while the emulator is unavailable.
    if (!available() || remote.scheme().toLower() != QLatin1String("http"))
        return swf;
    const QUrl relayed = LnfsServer::instance().relay(remote);
    return relayed.isEmpty() ? swf : relayed.toString();
}
