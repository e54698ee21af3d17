/*
 * Relays video frames from a producer on any thread to a target surface on m_gui's thread.
 * start(), stop() and present() only store the format, the newest frame and pending start and stop
 * flags under m_mutex. Each of them queues at most one deliver() call. deliver() takes a snapshot
 * of that state and drives the target outside the lock. A frame not yet delivered is replaced, so
 * the target sees the latest frame rather than a backlog.
 */
#include "video/VideoSurfaceRelay.h"

#include "LNTools/LNLogCategories.h"

namespace {

// What the QML VideoOutput draws without OpenGL handles; used until a target
// tells its own list.
const QList<QVideoFrame::PixelFormat> kDefaultFormats { QVideoFrame::Format_YUV420P, QVideoFrame::Format_YV12,
    QVideoFrame::Format_NV12, QVideoFrame::Format_NV21, QVideoFrame::Format_UYVY, QVideoFrame::Format_YUYV,
    QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_BGR32, QVideoFrame::Format_RGB565 };

} // namespace

VideoSurfaceRelay::VideoSurfaceRelay()
    : m_formats(kDefaultFormats)
{
    m_thread.setObjectName(QStringLiteral("video surface"));
    moveToThread(&m_thread);
    m_thread.start();
}

VideoSurfaceRelay::~VideoSurfaceRelay()
{
    m_thread.quit();
    m_thread.wait();
    if (m_target && m_target->isActive())
        m_target->stop();
}

void VideoSurfaceRelay::setTarget(QAbstractVideoSurface* target)
{
    if (target == m_target)
        return;
    // The connection belongs to the old target; dropping it keeps that target's later format
    // changes from overwriting m_formats.
    QObject::disconnect(m_formatsConnection);
    if (m_target && m_target->isActive())
        m_target->stop();
    m_target = target;
    if (target) {
        const QList<QVideoFrame::PixelFormat> formats = target->supportedPixelFormats();
        {
            QMutexLocker lock(&m_mutex);
            m_formats = formats.isEmpty() ? kDefaultFormats : formats;
            // A running stream starts the new target with its format.
            m_startPending = m_format.isValid();
            post();
        }
        // The connection's context is m_gui, so the handler runs on m_gui's thread. It reads
        // m_target again, which by then may be another target.
        m_formatsConnection = connect(target, &QAbstractVideoSurface::supportedFormatsChanged, &m_gui, [this] {
            if (!m_target)
                return;
            const QList<QVideoFrame::PixelFormat> formats = m_target->supportedPixelFormats();
            {
                QMutexLocker lock(&m_mutex);
                m_formats = formats.isEmpty() ? kDefaultFormats : formats;
            }
            emit supportedFormatsChanged();
        });
    }
    emit supportedFormatsChanged();
}

QList<QVideoFrame::PixelFormat> VideoSurfaceRelay::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    // Only frames in memory: texture handles belong to one thread's GL context.
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    QMutexLocker lock(&m_mutex);
    return m_formats;
}

bool VideoSurfaceRelay::start(const QVideoSurfaceFormat& format)
{
    // Formats with texture handles are refused, matching supportedPixelFormats().
    if (!format.isValid() || format.handleType() != QAbstractVideoBuffer::NoHandle)
        return false;
    if (isActive())
        QAbstractVideoSurface::stop();
    {
        QMutexLocker lock(&m_mutex);
        m_format = format;
        // Dropping the old frame keeps a frame in the previous format from reaching the restarted
        // target.
        m_frame = QVideoFrame();
        m_startPending = true;
        post();
    }
    return QAbstractVideoSurface::start(format);
}

void VideoSurfaceRelay::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_format = QVideoSurfaceFormat();
        m_frame = QVideoFrame();
        // Clearing m_startPending cancels a start that deliver() has not run yet.
        m_startPending = false;
        m_stopPending = true;
        post();
    }
    QAbstractVideoSurface::stop();
}

bool VideoSurfaceRelay::present(const QVideoFrame& frame)
{
    QMutexLocker lock(&m_mutex);
    m_frame = frame; // an older one not yet shown is dropped
    post();
    // Always true: whether the target accepts the frame shows only later, in deliver(), through
    // m_delivered.
    return true;
}

bool VideoSurfaceRelay::isStreaming() const
{
    QMutexLocker lock(&m_mutex);
    return m_format.isValid();
}

int VideoSurfaceRelay::framesDelivered() const
{
    QMutexLocker lock(&m_mutex);
    return m_delivered;
}

void VideoSurfaceRelay::post()
{
    // Every caller holds m_mutex, so m_posted keeps at most one deliver() queued; that call picks
    // up every change made before it runs.
    if (m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(&m_gui, [this] { deliver(); }, Qt::QueuedConnection);
}

void VideoSurfaceRelay::deliver()
{
    bool stopFirst = false;
    bool startNow = false;
    QVideoSurfaceFormat format;
    QVideoFrame frame;
    {
        QMutexLocker lock(&m_mutex);
        // Clearing m_posted inside the snapshot lets the next change queue a new call, and taking
        // the frame out means it is shown only once.
        m_posted = false;
        stopFirst = m_stopPending;
        startNow = m_startPending;
        format = m_format;
        frame = m_frame;
        m_frame = QVideoFrame();
        m_stopPending = m_startPending = false;
    }
    QAbstractVideoSurface* target = m_target;
    if (!target)
        return;
    // An active target is stopped on a stop request and before every start, so it restarts with
    // the new format.
    if ((stopFirst || startNow) && target->isActive())
        target->stop();
    if (startNow && format.isValid() && !target->start(format))
        qCWarning(lcVideo) << "video surface: the picture surface refused" << format;
    // A frame goes only to an active target, and m_delivered counts only the frames the target
    // accepted.
    if (frame.isValid() && target->isActive() && target->present(frame)) {
        QMutexLocker lock(&m_mutex);
        ++m_delivered;
    }
}
