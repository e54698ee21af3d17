#include "LNTools/LNQuickWindow.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/LNLogger.h"
#include "LNTools/platform/LNPlatform.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleHints>

namespace {

QAtomicPointer<QQmlEngine> s_pEngine;
QMutex s_engineMutex;

// A screen that does not load is a fault to find in the field: a warning, kept in the log file too.
void warnLoadFailure(const QUrl& url, const QString& errors)
{
    const QString text = QStringLiteral("cannot load %1: %2").arg(url.toString(), errors);
    qCWarning(lcWindow).noquote() << text;
    LNLogger::write(LNLogger::formatLine(text, LNLogger::Error));
}

// At exit, from the application's destructor while the windowing system is
// still up: the engine's windows first, then the engine itself. Until then the
// JavaScript heap is the only holder of much of what QML uses, and it is freed
// only with the engine.
void releaseSharedEngine()
{
    QQmlEngine* engine = s_pEngine.fetchAndStoreAcquire(nullptr);
    if (!engine)
        return;
    QList<QPointer<QWindow>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (qmlEngine(window) == engine)
            windows.append(window);
    }
    for (const QPointer<QWindow>& window : qAsConst(windows))
        delete window.data(); // null when an owner window took it along
    delete engine;
    qCDebug(lcWindow) << "shared QML engine released";
}

#if !LN_WINDOW_NATIVE_MESSAGES
Qt::Edges edgesOfHitCode(int code)
{
    switch (code) {
    case LNPlatform::HitLeft:
        return Qt::LeftEdge;
    case LNPlatform::HitRight:
        return Qt::RightEdge;
    case LNPlatform::HitTop:
        return Qt::TopEdge;
    case LNPlatform::HitBottom:
        return Qt::BottomEdge;
    case LNPlatform::HitTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case LNPlatform::HitTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case LNPlatform::HitBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case LNPlatform::HitBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return Qt::Edges();
    }
}
#endif

} // namespace

LNQuickWindow::LNQuickWindow(bool autoDelete, QWindow* parent)
    : QQuickWindow(parent)
    , m_bAutoDelete(autoDelete)
{
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
#if !LN_WINDOW_NATIVE_MESSAGES
    connect(this, &QWindow::windowStateChanged, this, &LNQuickWindow::fitMaximizedToWorkArea);
#endif
}

LNQuickWindow::~LNQuickWindow()
{
    qDebug("LNQuickWindow GCCollection.");
    qDebug("LNQuickWindow::~LNQuickWindow()");
}

QQmlEngine* LNQuickWindow::sharedEngine()
{
    QQmlEngine* engine = s_pEngine.loadAcquire();
    if (engine)
        return engine;
    QMutexLocker lock(&s_engineMutex);
    engine = s_pEngine.loadAcquire();
    if (!engine) {
        // Lives until the application ends: every window's context hangs off it.
        engine = new QQmlEngine();
        qAddPostRoutine(releaseSharedEngine);
        engine->addImportPath(QStringLiteral("qrc:/Resources"));
        QObject::connect(engine, &QQmlEngine::quit, engine, [] { QCoreApplication::quit(); });
        s_pEngine.storeRelease(engine);
        qCDebug(lcWindow) << "shared QML engine created";
    }
    return engine;
}

LNQuickWindow* LNQuickWindow::createWindow(const QUrl& url, QQuickWindow* owner, bool autoDelete)
{
    QQmlEngine* engine = sharedEngine();
    auto* context = new QQmlContext(engine->rootContext());
    QQmlComponent component(engine, url, QQmlComponent::PreferSynchronous);
    QObject* root = component.isReady() ? component.create(context) : nullptr;
    if (!root) {
        warnLoadFailure(url, component.errorString().trimmed());
        delete context;
        return nullptr;
    }
    auto* window = qobject_cast<LNQuickWindow*>(root);
    if (!window) {
        warnLoadFailure(url, QStringLiteral("the root is no LNWindow"));
        delete root;
        delete context;
        return nullptr;
    }
    // Returned to QML by openWnd(): the script engine must never collect it.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    context->setParent(window);
    window->m_pContext = context;
    window->m_pOwner = owner;
    window->setAutoDelete(autoDelete);

#if !LN_WINDOW_NATIVE_MESSAGES
    // The QML file may have replaced the flags after borderLess was set.
    if (window->m_bBorderLess)
        window->setFlag(Qt::FramelessWindowHint, true);
#endif
    window->setVisible(true);
    window->nativeHandle();

    const bool fixedSize = window->m_bBorderLess && window->m_nBorderlessWndWidth > 0 && window->m_nBorderlessWndHeight > 0;
    window->m_szDesign = fixedSize ? QSize(window->m_nBorderlessWndWidth, window->m_nBorderlessWndHeight) : window->size();
    window->m_szDesignMinimum = window->minimumSize();
    window->m_szDesignMaximum = window->maximumSize();
    window->fitToScreen();

    if (!window->m_bShowInTaskBar && owner)
        LNPlatform::setOwnedWithoutTaskbar(window->nativeHandle(), static_cast<std::uintptr_t>(owner->winId()));
    qCDebug(lcWindow) << "window opened" << url.toString();
    return window;
}

LNQuickWindow* LNQuickWindow::openWnd(const QString& url, QQuickWindow* owner, bool autodelete)
{
    return createWindow(QUrl(url), owner, autodelete);
}

qreal LNQuickWindow::fitScale(const QSize& design, const QSize& frame, const QSize& available, qreal limit)
{
    qreal scale = qMin<qreal>(1.0, limit > 0 ? limit : 1.0);
    if (design.width() <= 0 || design.height() <= 0)
        return scale;
    const int roomW = available.width() - qMax(0, frame.width()), roomH = available.height() - qMax(0, frame.height());
    if (roomW > 0)
        scale = qMin(scale, qreal(roomW) / design.width());
    if (roomH > 0)
        scale = qMin(scale, qreal(roomH) / design.height());
    return scale;
}

QScreen* LNQuickWindow::placementScreen() const
{
    // A dialog shows on its owner's screen; a window of its own on the primary one.
    if (m_pOwner && m_pOwner->screen())
        return m_pOwner->screen();
    return QGuiApplication::primaryScreen();
}

void LNQuickWindow::fitToScreen()
{
    QScreen* screen = placementScreen();
    if (!m_szDesign.isValid() || !screen || (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The frame the window manager puts around a framed window takes room too;
    // it is known once the window is framed, so a framed window is fitted again then.
    const QMargins frame = m_bBorderLess ? QMargins() : frameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect available = screen->availableGeometry();
    // A dialog is drawn at its owner's scale, so a pop-up and the message box match the window they belong to.
    const auto* owner = qobject_cast<const LNQuickWindow*>(m_pOwner.data());
    const qreal scale = fitScale(m_szDesign, frameSize, available.size(), owner ? owner->contentScale() : 1.0);

    // Never above the room: a rounded-up pixel would put the edge off the screen.
    auto scaled = [scale](const QSize& size) {
        return QSize(qMax(1, int(size.width() * scale + 0.001)), qMax(1, int(size.height() * scale + 0.001)));
    };
    const QSize size = scaled(m_szDesign);
    if (m_szDesignMinimum.width() > 0 || m_szDesignMinimum.height() > 0)
        setMinimumSize(QSize(m_szDesignMinimum.width() > 0 ? qMin(size.width(), scaled(m_szDesignMinimum).width()) : 0,
            m_szDesignMinimum.height() > 0 ? qMin(size.height(), scaled(m_szDesignMinimum).height()) : 0));
    const int unbounded = (1 << 24) - 1; // Qt's "no maximum"
    if (m_szDesignMaximum.width() < unbounded || m_szDesignMaximum.height() < unbounded)
        setMaximumSize(
            QSize(m_szDesignMaximum.width() < unbounded ? qMax(size.width(), scaled(m_szDesignMaximum).width()) : unbounded,
                m_szDesignMaximum.height() < unbounded ? qMax(size.height(), scaled(m_szDesignMaximum).height())
                                                       : unbounded));
    const int x = qMax(available.x(), available.x() + available.width() / 2 - (size.width() + frameSize.width()) / 2)
        + frame.left();
    const int y = qMax(available.y(), available.y() + available.height() / 2 - (size.height() + frameSize.height()) / 2)
        + frame.top();
    setGeometry(x, y, size.width(), size.height());
    m_frameAtFit = frame;
    m_bFitted = true;
    qCDebug(lcWindow) << "window fitted" << QRect(x, y, size.width(), size.height()) << "scale" << scale << "in"
                      << available;
}

void LNQuickWindow::applyContentScale()
{
    qreal scale = 1.0;
    if (m_szDesign.isValid() && width() > 0 && height() > 0)
        scale = qMin<qreal>(1.0, qMin(qreal(width()) / m_szDesign.width(), qreal(height()) / m_szDesign.height()));
    QQuickItem* root = contentItem();
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setScale(scale);
    root->setSize(QSizeF(width() / scale, height() / scale));
    if (!qFuzzyCompare(scale, m_rContentScale)) {
        m_rContentScale = scale;
        emit contentScaleChanged();
    }
}

void LNQuickWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    applyContentScale();
}

void LNQuickWindow::win32SetWindowState(int s)
{
    if (s < 1 || s > 3 || !m_hWnd)
        return;
    LNPlatform::setWindowState(m_hWnd, s);
}

LNQuickWindowAttach* LNQuickWindow::qmlAttachedProperties(QObject* object)
{
    return new LNQuickWindowAttach(object);
}

void LNQuickWindow::setBorderLess(bool borderLess)
{
    m_bBorderLess = borderLess;
#if !LN_WINDOW_NATIVE_MESSAGES
    // On Windows the non-client messages remove the frame; elsewhere the window
    // manager must be told not to draw one.
    setFlag(Qt::FramelessWindowHint, borderLess);
#endif
}

std::uintptr_t LNQuickWindow::nativeHandle()
{
    if (!m_hWnd)
        m_hWnd = static_cast<std::uintptr_t>(winId());
    return m_hWnd;
}

int LNQuickWindow::frameHitTest(
    const QPoint& cursor, const QRect& windowRect, int captionHeight, int resizeGipWidth, int resizeGipHeight)
{
    enum Row { Top, Middle, Bottom };
    enum Column { Left, Centre, Right };
    const int x = cursor.x(), y = cursor.y();
    const int left = windowRect.x(), top = windowRect.y();
    const int right = left + windowRect.width(), bottom = top + windowRect.height();
    const int gw = resizeGipWidth, gh = resizeGipHeight;

    Row row = Middle;
    bool onTopBorder = false;
    if (top <= y && y < top + gh + captionHeight) {
        row = Top;
        onTopBorder = gh >= 1 && y <= top + gh;
    } else if (y < bottom) {
        row = y < bottom - gh ? Middle : Bottom;
    }

    Column column = Centre;
    if (gw > 0) {
        if (left <= x && x < left + gw)
            column = Left;
        else if (x < right)
            column = x < right - gw ? Centre : Right;
    }

    // The sides of the caption band resize sideways.
    if (row == Top && column != Centre && !onTopBorder)
        row = Middle;

    static const int codes[3][3] = {
        { LNPlatform::HitTopLeft, LNPlatform::HitTop, LNPlatform::HitTopRight },
        { LNPlatform::HitLeft, LNPlatform::HitClient, LNPlatform::HitRight },
        { LNPlatform::HitBottomLeft, LNPlatform::HitBottom, LNPlatform::HitBottomRight },
    };
    const int code = codes[row][column];
    if (code == LNPlatform::HitTop && !onTopBorder)
        return LNPlatform::HitCaption;
    return code;
}

bool LNQuickWindow::hitTestVisibleAt(const QQuickItem* root, const QPoint& point)
{
    if (!root)
        return false;
    const auto children = root->childItems();
    for (const QQuickItem* child : children) {
        // A hidden button must not punch a dead spot into the caption.
        if (!child->isVisible())
            continue;
        const qreal cx = child->x(), cy = child->y();
        if (point.x() < cx || point.y() < cy || point.x() >= cx + child->width() || point.y() >= cy + child->height())
            continue;
        const auto* attached
            = qobject_cast<LNQuickWindowAttach*>(qmlAttachedPropertiesObject<LNQuickWindow>(child, false));
        if (attached && attached->hitTestVisible())
            return true;
        if (hitTestVisibleAt(child, QPoint(int(point.x() - cx), int(point.y() - cy))))
            return true;
    }
    return false;
}

int LNQuickWindow::hitTest(const QPoint& globalCursor) const
{
#if LN_WINDOW_NATIVE_MESSAGES
    const LNPlatform::Rect r = LNPlatform::windowRect(m_hWnd);
    const QRect windowRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
#else
    const QRect windowRect = frameGeometry();
#endif
    // The caption and the grips are given in design pixels, like the QML.
    auto onScreen = [this](int length) { return length > 0 ? qMax(1, qRound(length * m_rContentScale)) : length; };
    const int code = frameHitTest(globalCursor, windowRect, onScreen(m_nCaptionHeight), onScreen(m_nResizeGipWidth),
        onScreen(m_nResizeGipHeight));
    if (code == LNPlatform::HitClient)
        return code;
#if LN_WINDOW_NATIVE_MESSAGES
    int cx = globalCursor.x(), cy = globalCursor.y();
    LNPlatform::screenToClient(m_hWnd, &cx, &cy);
    const qreal ratio = devicePixelRatio() > 0 ? devicePixelRatio() : 1.0;
    const QPoint client(int(cx / ratio), int(cy / ratio));
#else
    const QPoint client = mapFromGlobal(globalCursor);
#endif
    const QPointF local = contentItem()->mapFromScene(QPointF(client));
    return hitTestVisibleAt(contentItem(), local.toPoint()) ? int(LNPlatform::HitClient) : code;
}

void LNQuickWindow::onNativeDestroyed()
{
    if (m_bAutoDelete)
        deleteLater();
    else
        qDebug("LNQuickWindow GCCollection.");
    m_hWnd = 0;
    emit windowDestroy();
    qDebug("WM_DESTROY");
}

bool LNQuickWindow::event(QEvent* event)
{
    // The window manager framed the window after it was placed: fit it again with the frame.
    if (m_bFitted && !m_bBorderLess && (event->type() == QEvent::Move || event->type() == QEvent::Expose)
        && windowState() == Qt::WindowNoState && frameMargins() != m_frameAtFit)
        fitToScreen();
#if !LN_WINDOW_NATIVE_MESSAGES
    // Without native messages the Qt events stand in for WM_CLOSE and WM_DESTROY.
    switch (event->type()) {
    case QEvent::Close: {
        qDebug("WM_CLOSE");
        bool canceled = false;
        emit windowClosing(&canceled);
        if (canceled) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            onNativeDestroyed();
        break;
    default:
        break;
    }
#endif
    return QQuickWindow::event(event);
}

bool LNQuickWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
#if LN_WINDOW_NATIVE_MESSAGES
    if (eventType != QByteArrayLiteral("windows_generic_MSG"))
        return false;
    const LNPlatform::NativeMessage msg = LNPlatform::decodeNativeMessage(message);
    if (!m_hWnd && msg.window)
        m_hWnd = msg.window;
    switch (msg.kind) {
    case LNPlatform::MsgDestroy:
        onNativeDestroyed();
        return false;
    case LNPlatform::MsgClose: {
        qDebug("WM_CLOSE");
        bool canceled = false;
        emit windowClosing(&canceled);
        if (canceled)
            *result = 0;
        return canceled;
    }
    case LNPlatform::MsgNcCalcSize:
        if (!m_bBorderLess)
            break;
        *result = static_cast<long>(LNPlatform::handleNcCalcSize(message));
        return true;
    case LNPlatform::MsgNcHitTest:
        if (!m_bBorderLess)
            break;
        *result = hitTest(QPoint(msg.x, msg.y));
        return true;
    case LNPlatform::MsgNcActivate:
        if (!m_bBorderLess)
            break;
        *result = static_cast<long>(LNPlatform::handleNcActivate(message));
        return true;
    case LNPlatform::MsgSetTextOrIcon:
        if (!m_bBorderLess)
            break;
        *result = static_cast<long>(LNPlatform::handleSetTextOrIcon(message));
        return true;
    default:
        break;
    }
    return false;
#else
    return QQuickWindow::nativeEvent(eventType, message, result);
#endif
}

#if !LN_WINDOW_NATIVE_MESSAGES
// The same hit test drives the window here: the caption band starts a system
// move (on the first drag motion, so a double click still arrives), the grips a
// system resize. Where the window manager cannot do either, the window follows
// the mouse by itself.

void LNQuickWindow::mousePressEvent(QMouseEvent* event)
{
    if (m_bBorderLess && event->button() == Qt::LeftButton && visibility() != QWindow::FullScreen) {
        const int code = hitTest(event->globalPos());
        if (code != LNPlatform::HitClient) {
            m_ptPressGlobal = event->globalPos();
            m_rcPressGeometry = geometry();
            const bool maximized = windowStates() & Qt::WindowMaximized;
            bool systemResize = false;
            m_eDragMode = DragMode::None;
            if (code == LNPlatform::HitCaption) {
                m_eDragMode = DragMode::PendingMove;
            } else if (!maximized && edgesOfHitCode(code)) {
                m_eResizeEdges = edgesOfHitCode(code);
                systemResize = startSystemResize(m_eResizeEdges);
                m_eDragMode = systemResize ? DragMode::None : DragMode::Resize;
            }
            // A resize the window manager took over ends there: its release never comes here.
            m_bFramePress = !systemResize;
            event->accept();
            return;
        }
    }
    m_bFramePress = false;
    QQuickWindow::mousePressEvent(event);
}

void LNQuickWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = event->globalPos() - m_ptPressGlobal;
    switch (m_eDragMode) {
    case DragMode::PendingMove:
        if (!(event->buttons() & Qt::LeftButton)) {
            m_eDragMode = DragMode::None;
            break;
        }
        if (delta.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return;
        // Catch up with the hand first: the window manager moves from where the pointer is now.
        if (!(windowStates() & Qt::WindowMaximized))
            setPosition(m_rcPressGeometry.topLeft() + delta);
        m_eDragMode = startSystemMove() ? DragMode::None : DragMode::Move;
        if (m_eDragMode == DragMode::None) {
            // The window manager moves the window now and gets the release itself.
            m_bFramePress = false;
            return;
        }
        Q_FALLTHROUGH();
    case DragMode::Move:
        if (!(windowStates() & Qt::WindowMaximized))
            setPosition(m_rcPressGeometry.topLeft() + delta);
        return;
    case DragMode::Resize: {
        QRect g = m_rcPressGeometry;
        const int minW = qMax(1, minimumWidth()), minH = qMax(1, minimumHeight());
        if (m_eResizeEdges & Qt::LeftEdge)
            g.setLeft(qMin(g.left() + delta.x(), g.right() + 1 - minW));
        if (m_eResizeEdges & Qt::RightEdge)
            g.setRight(qMax(g.right() + delta.x(), g.left() + minW - 1));
        if (m_eResizeEdges & Qt::TopEdge)
            g.setTop(qMin(g.top() + delta.y(), g.bottom() + 1 - minH));
        if (m_eResizeEdges & Qt::BottomEdge)
            g.setBottom(qMax(g.bottom() + delta.y(), g.top() + minH - 1));
        setGeometry(g);
        return;
    }
    case DragMode::None:
        break;
    }
    if (m_bBorderLess && event->buttons() == Qt::NoButton)
        updateEdgeCursor(hitTest(event->globalPos()));
    QQuickWindow::mouseMoveEvent(event);
}

void LNQuickWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bFramePress && event->button() == Qt::LeftButton) {
        // The press never reached QML; neither does its release.
        m_bFramePress = false;
        m_eDragMode = DragMode::None;
        event->accept();
        return;
    }
    QQuickWindow::mouseReleaseEvent(event);
}

void LNQuickWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_bBorderLess && event->button() == Qt::LeftButton && hitTest(event->globalPos()) == LNPlatform::HitCaption) {
        m_eDragMode = DragMode::None;
        if (windowStates() & Qt::WindowMaximized)
            showNormal();
        else
            showMaximized();
        event->accept();
        return;
    }
    QQuickWindow::mouseDoubleClickEvent(event);
}

void LNQuickWindow::fitMaximizedToWorkArea(Qt::WindowState state)
{
    if (!m_bBorderLess || !screen())
        return;
    // A borderless window gets no frame from the window manager, so it is
    // fitted to the work area by hand: it must not cover the task bars.
    if (state == Qt::WindowMaximized) {
        if (!m_rcNormalGeometry.isValid())
            m_rcNormalGeometry = geometry();
        setGeometry(screen()->availableGeometry());
    } else if (state == Qt::WindowNoState && m_rcNormalGeometry.isValid()) {
        const QRect normal = m_rcNormalGeometry;
        m_rcNormalGeometry = QRect();
        setGeometry(normal);
    }
}

void LNQuickWindow::updateEdgeCursor(int hitCode)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    bool edge = !(windowStates() & Qt::WindowMaximized);
    switch (hitCode) {
    case LNPlatform::HitLeft:
    case LNPlatform::HitRight:
        shape = Qt::SizeHorCursor;
        break;
    case LNPlatform::HitTop:
    case LNPlatform::HitBottom:
        shape = Qt::SizeVerCursor;
        break;
    case LNPlatform::HitTopLeft:
    case LNPlatform::HitBottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case LNPlatform::HitTopRight:
    case LNPlatform::HitBottomLeft:
        shape = Qt::SizeBDiagCursor;
        break;
    default:
        edge = false;
        break;
    }
    if (edge) {
        setCursor(shape);
        m_bEdgeCursor = true;
    } else if (m_bEdgeCursor) {
        unsetCursor();
        m_bEdgeCursor = false;
    }
}
#endif
