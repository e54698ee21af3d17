#pragma once
// Base of every top-level window: a QQuickWindow loaded from a QML file into
// the one shared QML engine, optionally drawn without the system frame while
// still dragging by its caption band, resizing at its grips and maximising to
// the work area.
#include <QPointer>
#include <QQuickWindow>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqml.h>

#include <cstdint>

#include "LNTools/LNQuickWindowAttach.h"

// Windows drives a frameless window by its native messages; elsewhere Qt's
// events do. (A build check turns the native path on here to compile it.)
#if defined(Q_OS_WIN) && !defined(LN_WINDOW_NATIVE_MESSAGES)
#define LN_WINDOW_NATIVE_MESSAGES 1
#endif

class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QScreen;

class LNQuickWindow : public QQuickWindow
{
    Q_OBJECT
    Q_PROPERTY(bool borderLess READ borderLess WRITE setBorderLess)
    Q_PROPERTY(int captionHeight READ captionHeight WRITE setCaptionHeight)
    Q_PROPERTY(int resizeGipWidth READ resizeGipWidth WRITE setResizeGipWidth)
    Q_PROPERTY(int resizeGipHeight READ resizeGipHeight WRITE setResizeGipHeight)
    Q_PROPERTY(bool showInTaskBar READ showInTaskBar WRITE setShowInTaskBar)
    Q_PROPERTY(bool autoDelete READ autoDelete WRITE setAutoDelete)
    Q_PROPERTY(int borderlessWndWidth READ borderlessWndWidth WRITE setBorderlessWndWidth)
    Q_PROPERTY(int borderlessWndHeight READ borderlessWndHeight WRITE setBorderlessWndHeight)
    // How much the content is shrunk to fit the screen (1 = design size). The
    // QML keeps laying out in design coordinates: contentItem's size is the
    // window size divided by it.
    Q_PROPERTY(qreal contentScale READ contentScale NOTIFY contentScaleChanged)
    QML_ATTACHED(LNQuickWindowAttach)

public:
    explicit LNQuickWindow(bool autoDelete = false, QWindow* parent = nullptr);
    ~LNQuickWindow() override;

    // Loads `url` (root element an LNQuickWindow) into the shared engine, shows
    // and positions it. Null when the file does not load or its root is no window.
    static LNQuickWindow* createWindow(const QUrl& url, QQuickWindow* owner, bool autoDelete);
    Q_INVOKABLE LNQuickWindow* openWnd(const QString& url, QQuickWindow* owner = nullptr, bool autodelete = true);
    // 1 = minimise, 2 = restore, 3 = maximise; anything else does nothing.
    Q_INVOKABLE void win32SetWindowState(int s);

    // The one QML engine of the process, created on first use.
    static QQmlEngine* sharedEngine();

    // Hit code (LNPlatform::HitCode) of the frame of a borderless window for a
    // cursor in screen coordinates, before the QML items are asked.
    static int frameHitTest(
        const QPoint& cursor, const QRect& windowRect, int captionHeight, int resizeGipWidth, int resizeGipHeight);
    // Whether `point` (in `root`'s coordinates) lies on a descendant of `root`
    // that has LNWindow.hitTestVisible set.
    static bool hitTestVisibleAt(const QQuickItem* root, const QPoint& point);
    // The full hit test of this window for a cursor in screen coordinates.
    int hitTest(const QPoint& globalCursor) const;

    static LNQuickWindowAttach* qmlAttachedProperties(QObject* object);

    QQuickWindow* owner() const { return m_pOwner; }

    // The size the QML file lays out for (borderlessWndWidth/Height, else the
    // file's own size); invalid for a window the factory did not open.
    QSize designSize() const { return m_szDesign; }
    qreal contentScale() const { return m_rContentScale; }
    // Scale that shows a window of design size `design` (plus the system frame
    // `frame`) whole within `available`: 1 when it fits, never above `limit`.
    static qreal fitScale(const QSize& design, const QSize& frame, const QSize& available, qreal limit = 1.0);
    // Sizes and centres the window within the available geometry of its
    // screen, scaled down when the design size does not fit. Called by the
    // factory; again once the window manager has put its frame around it.
    void fitToScreen();

    bool borderLess() const { return m_bBorderLess; }
    void setBorderLess(bool borderLess);
    int captionHeight() const { return m_nCaptionHeight; }
    void setCaptionHeight(int height) { m_nCaptionHeight = height; }
    int resizeGipWidth() const { return m_nResizeGipWidth; }
    void setResizeGipWidth(int width) { m_nResizeGipWidth = width; }
    int resizeGipHeight() const { return m_nResizeGipHeight; }
    void setResizeGipHeight(int height) { m_nResizeGipHeight = height; }
    bool showInTaskBar() const { return m_bShowInTaskBar; }
    void setShowInTaskBar(bool show) { m_bShowInTaskBar = show; }
    bool autoDelete() const { return m_bAutoDelete; }
    void setAutoDelete(bool autoDelete) { m_bAutoDelete = autoDelete; }
    int borderlessWndWidth() const { return m_nBorderlessWndWidth; }
    void setBorderlessWndWidth(int width) { m_nBorderlessWndWidth = width; }
    int borderlessWndHeight() const { return m_nBorderlessWndHeight; }
    void setBorderlessWndHeight(int height) { m_nBorderlessWndHeight = height; }

signals:
    void stateNotify(int id, int nRet = 0, const QVariant& oRet = QVariant());
    void stateDataNotify(int id, const QVariantMap& data);
    // A handler sets *canceled = true to keep the window open.
    void windowClosing(bool* canceled);
    // The native window is gone; an autoDelete window deletes itself next.
    void windowDestroy();
    void contentScaleChanged();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
#if !LN_WINDOW_NATIVE_MESSAGES
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
#endif

private:
    std::uintptr_t nativeHandle();
    void onNativeDestroyed();
    void applyContentScale();
    QScreen* placementScreen() const;
#if !LN_WINDOW_NATIVE_MESSAGES
    void fitMaximizedToWorkArea(Qt::WindowState state);
    void updateEdgeCursor(int hitCode);
#endif

    std::uintptr_t m_hWnd = 0;
    QPointer<QQuickWindow> m_pOwner;
    bool m_bBorderLess = false;
    int m_nCaptionHeight = 40;
    int m_nResizeGipWidth = 8;
    int m_nResizeGipHeight = 8;
    bool m_bShowInTaskBar = true;
    bool m_bAutoDelete = false;
    int m_nBorderlessWndWidth = 0;
    int m_nBorderlessWndHeight = 0;
    QQmlContext* m_pContext = nullptr;
    QSize m_szDesign;
    QSize m_szDesignMinimum;
    QSize m_szDesignMaximum;
    QMargins m_frameAtFit;
    bool m_bFitted = false;
    qreal m_rContentScale = 1.0;

#if !LN_WINDOW_NATIVE_MESSAGES
    // Dragging by hand where the window manager offers no system move/resize.
    enum class DragMode { None, PendingMove, Move, Resize };
    DragMode m_eDragMode = DragMode::None;
    Qt::Edges m_eResizeEdges;
    QPoint m_ptPressGlobal;
    QRect m_rcPressGeometry;
    QRect m_rcNormalGeometry;
    bool m_bEdgeCursor = false;
    bool m_bFramePress = false;
#endif
};
