/*
 * Opens at most one full-screen window through QYTVideoPlayer's shared helper; the close callback
 * clears m_pFullWnd, and while a window is open fullScreen just returns true.
 */
#include "video/QYTVLCVideoPlayer.h"

#include "LNTools/LNQuickWindow.h"
#include "video/QYTVideoPlayer.h"

const QString QYTVLCVideoPlayer::FullScreenTag = QStringLiteral("QYTVLCVideoPlayer_FSWND");

QYTVLCVideoPlayer::QYTVLCVideoPlayer(QObject* parent)
    : QObject(parent)
{ }

bool QYTVLCVideoPlayer::fullScreen(QQuickItem* player)
{
    if (m_pFullWnd)
        return true;
    m_pFullWnd = QYTVideoPlayer::openFullScreenWindow(player, FullScreenTag, this, [this] { m_pFullWnd = nullptr; });
    return true;
}

void QYTVLCVideoPlayer::closeFullScreen()
{
    if (m_pFullWnd)
        m_pFullWnd->close();
}
