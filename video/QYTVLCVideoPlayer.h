#pragma once
// Backend of the VLC lesson player (QML CRTOQYTVLCVideoPlayer): only the
// full-screen window; this player always streams.

#include <QObject>
#include <QPointer>

#include "LNTools/LNQuickWindow.h"
class QQuickItem;

class QYTVLCVideoPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LNQuickWindow* ownerWnd READ ownerWnd WRITE setOwnerWnd)

public:
    static const QString FullScreenTag;

    explicit QYTVLCVideoPlayer(QObject* parent = nullptr);

    LNQuickWindow* ownerWnd() const { return m_pVideoWndBase; }
    void setOwnerWnd(LNQuickWindow* wnd) { m_pVideoWndBase = wnd; }

    Q_INVOKABLE bool fullScreen(QQuickItem* player);
    Q_INVOKABLE void closeFullScreen();

private:
    QPointer<LNQuickWindow> m_pVideoWndBase;
    QPointer<LNQuickWindow> m_pFullWnd;
};
