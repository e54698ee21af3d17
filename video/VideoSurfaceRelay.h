#pragma once
// The video surface the GStreamer sink of the QtAV stand-in draws on. Qt's
// sink hands every call to the thread its surface lives in and waits for it:
// for a start only one second, after which it gives up and the pipeline never
// prerolls (playback stays at 0 with no error). A surface of the GUI thread
// therefore froze the video whenever that thread was busy for a second, e.g.
// while a screen was being built. This surface lives on a thread of its own
// that does nothing else, answers at once, and passes the format and the
// newest frame on to the real surface (the QML VideoOutput's) in the GUI
// thread; frames the GUI thread has no time for are skipped, not queued.

#include <QAbstractVideoSurface>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVideoSurfaceFormat>

class VideoSurfaceRelay : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    // Create and destroy in the GUI thread; the relay moves itself to its own thread.
    VideoSurfaceRelay();
    ~VideoSurfaceRelay() override;

    // GUI thread. The surface that shows the pictures; may be null (frames are dropped).
    void setTarget(QAbstractVideoSurface* target);
    QAbstractVideoSurface* target() const { return m_target; }

    // Any thread.
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;
    // The relay's thread (the sink calls them there).
    bool start(const QVideoSurfaceFormat& format) override;
    void stop() override;
    bool present(const QVideoFrame& frame) override;

    // Any thread: whether the engine has started a stream on the relay, and
    // the frames handed on to the target so far (for tests and diagnostics).
    bool isStreaming() const;
    int framesDelivered() const;

private:
    void post();    // any thread, m_mutex held
    void deliver(); // GUI thread

    QThread m_thread;
    QObject m_gui; // lives in the GUI thread: the context of deliver()
    QPointer<QAbstractVideoSurface> m_target;
    QMetaObject::Connection m_formatsConnection;

    mutable QMutex m_mutex;
    QList<QVideoFrame::PixelFormat> m_formats;
    QVideoSurfaceFormat m_format;
    QVideoFrame m_frame;
    bool m_startPending = false;
    bool m_stopPending = false;
    bool m_posted = false;
    int m_delivered = 0;
};
