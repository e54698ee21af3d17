#pragma once
// Stand-in for VLC-Qt's QML VlcPlayer (import VLCQt 1.1) built on libvlc 3.
// libvlc decodes into a buffer of ours (its video callbacks, on its own
// threads); the newest picture is handed to the GUI thread and presented on
// the video surface that Qt Multimedia's VideoOutput gives its source.

#include <QAbstractVideoSurface>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSize>
#include <QUrl>

struct libvlc_media_player_t;
struct libvlc_event_t;

class VlcMediaPlayer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool autoplay READ autoplay WRITE setAutoplay NOTIFY autoplayChanged)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(int volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(int time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(float position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(bool seekable READ seekable NOTIFY seekableChanged)
    // What Qt Multimedia's VideoOutput sets on a source that renders by itself.
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface)

public:
    explicit VlcMediaPlayer(QObject* parent = nullptr);
    ~VlcMediaPlayer() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    bool autoplay() const { return m_autoplay; }
    void setAutoplay(bool on);
    int state() const { return m_state; }
    int volume() const { return m_volume; }
    void setVolume(int volume);
    int time() const { return m_time; }
    void setTime(int ms);
    int length() const { return m_length; }
    float position() const { return m_position; }
    void setPosition(float position);
    bool seekable() const { return m_seekable; }
    QAbstractVideoSurface* videoSurface() const { return m_surface; }
    void setVideoSurface(QAbstractVideoSurface* surface);

    // Size and pixel aspect of the pictures presented last (for tests and diagnostics).
    QSize frameSize() const { return m_presentedSize; }
    QSize pixelAspect() const { return m_presentedAspect; }
    int framesPresented() const { return m_framesPresented; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void stop();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void urlChanged();
    void autoplayChanged();
    void stateChanged();
    void volumeChanged();
    void timeChanged();
    void lengthChanged();
    void positionChanged();
    void seekableChanged();

private:
    void openMedia();
    void setState(int state);
    void handleEvent(int type, qint64 value, float fvalue);
    void presentFrame();

    // libvlc callbacks (its threads).
    static void onEvent(const libvlc_event_t* event, void* opaque);
    static unsigned onFormat(
        void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines);
    static void onCleanup(void* opaque);
    static void* onLock(void* opaque, void** planes);
    static void onUnlock(void* opaque, void* picture, void* const* planes);
    static void onDisplay(void* opaque, void* picture);

    libvlc_media_player_t* m_mp = nullptr;
    QUrl m_url;
    bool m_autoplay = true;
    bool m_complete = false;
    int m_state = 0;
    int m_volume = 50;
    int m_time = 0;
    int m_length = 0;
    float m_position = 0;
    bool m_seekable = false;
    QPointer<QAbstractVideoSurface> m_surface;
    QSize m_presentedSize;
    QSize m_presentedAspect;
    int m_framesPresented = 0;

    // Shared with libvlc's threads, under m_frameLock.
    QMutex m_frameLock;
    QByteArray m_buffer; // the decoder writes here (padded lines)
    unsigned m_pitch = 0; // bytes per padded line
    QSize m_visible; // the picture without padding
    QSize m_aspect { 1, 1 }; // sample aspect ratio of the video track
    QImage m_latest; // newest complete picture for the GUI thread
    bool m_framePending = false;
};
