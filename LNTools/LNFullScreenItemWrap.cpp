/*
 * Moves a QML item into a frameless, application-modal, full-screen window of its own and back
 * again. fullScreen() records the item's parent and reparents the item under the new window's
 * content item. exitFullScreen(), the window's windowDestroy handler and the destructor all put it
 * back through restoreItem(). The QPointer fields drop to null when their objects are destroyed,
 * so each step checks them first.
 */
#include "LNTools/LNFullScreenItemWrap.h"

#include "LNTools/LNQuickWindow.h"
#include "LNTools/platform/LNPlatform.h"

const char* const LNFullScreenItemWrap::kContentTag = "__LNFullScreenItemWrap_tag__";

LNFullScreenItemWrap::LNFullScreenItemWrap(QObject* parent)
    : QObject(parent)
{ }

LNFullScreenItemWrap::~LNFullScreenItemWrap()
{
    // Give the item back before its window goes, so it is not destroyed with it.
    if (m_pWindow) {
        // Disconnected first so the windowDestroy handler cannot run on an object that is being
        // destroyed.
        m_pWindow->disconnect(this);
        restoreItem();
        m_pWindow->close();
        m_pWindow->deleteLater();
    }
}

bool LNFullScreenItemWrap::fullScreen(QQuickItem* item)
{
    // The argument is used only when no item is held yet; a later call reuses the held item and
    // ignores the argument.
    if (!m_pItem)
        m_pItem = item;
    if (m_pWindow || !m_pItem)
        return false;

    auto* wnd = new LNQuickWindow(true, nullptr);
    wnd->setFlag(Qt::FramelessWindowHint, true);
    wnd->setFlag(Qt::WindowTitleHint, false);
    wnd->setFlag(Qt::WindowSystemMenuHint, false);
    // winId() creates the native window, so the platform style calls below have a handle to
    // change.
    const std::uintptr_t handle = static_cast<std::uintptr_t>(wnd->winId());
    LNPlatform::setWindowStyle(handle, false, LNPlatform::WS_CAPTION_BITS | LNPlatform::WS_SYSMENU_BIT);
    LNPlatform::setWindowStyle(handle, true, LNPlatform::windowStyle(handle, true) | LNPlatform::WS_EX_TOOLWINDOW_BIT);
    wnd->setModality(Qt::ApplicationModal);
    wnd->setColor(Qt::black);
    m_pWindow = wnd;

    m_pOldParent = m_pItem->parentItem();
    wnd->contentItem()->setObjectName(QString::fromLatin1(kContentTag));
    m_pItem->setParentItem(wnd->contentItem());

    connect(wnd, &LNQuickWindow::windowDestroy, this, [this]() {
        restoreItem();
        m_pWindow = nullptr;
        m_bIsFullScreen = false;
        emit isFullScreenChanged();
    });

    wnd->showFullScreen();
    m_bIsFullScreen = true;
    emit isFullScreenChanged();
    // Gives the item keyboard focus in its new window.
    m_pItem->forceActiveFocus();
    return true;
}

void LNFullScreenItemWrap::restoreItem()
{
    // Puts the item back only if it is still under the window's content item, so an item
    // reparented elsewhere in the meantime is left alone.
    if (m_pItem && m_pWindow && m_pItem->parentItem() == m_pWindow->contentItem())
        m_pItem->setParentItem(m_pOldParent);
}

bool LNFullScreenItemWrap::exitFullScreen()
{
    if (!m_pItem || !m_pWindow)
        return false;
    restoreItem();
    // m_pWindow stays set here; it is cleared by the windowDestroy handler, or by QPointer when
    // the window is destroyed.
    m_pWindow->close();
    m_bIsFullScreen = false;
    emit isFullScreenChanged();
    return true;
}

void LNFullScreenItemWrap::switchFullScreen()
{
    // The choice rests on the flag, which setIsFullScreen can also change, not on whether a window
    // exists.
    if (!m_bIsFullScreen)
        fullScreen();
    else if (m_pItem && m_pWindow)
        exitFullScreen();
}
