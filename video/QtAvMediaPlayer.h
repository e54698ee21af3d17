#pragma once
// Stand-in for QtAV's QML MediaPlayer (import QtAV 1.7) on systems without
// QtAV: the same properties, enums and signals the player screens use, played
// by Qt Multimedia. "lnpb://" sources stream over http, "lnfs://" sources are
// cache files served deciphered by the loopback LnfsServer.

#include <QAbstractVideoSurface>
#include <QMediaPlayer>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>

class VideoSurfaceRelay;

class QtAvMediaPlayer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(PlaybackState playbackState READ playbackState NOTIFY playbackStateChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ isMuted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(bool seekable READ isSeekable NOTIFY seekableChanged)
    Q_PROPERTY(Error error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorChanged)
    // What Qt Multimedia's VideoOutput sets on a source that renders by itself.
    Q_PROPERTY(QAbstractVideoSurface* videoSurface READ videoSurface WRITE setVideoSurface)

public:
    enum Loop { Infinite = -1 };
    Q_ENUM(Loop)
    enum PlaybackState { StoppedState = 0, PlayingState = 1, PausedState = 2 };
    Q_ENUM(PlaybackState)
    // Same names and numbers as Qt Multimedia's.
    enum Status {
        UnknownStatus = 0,
        NoMedia = 1,
        Loading = 2,
        Loaded = 3,
        Stalled = 4,
        Buffering = 5,
        Buffered = 6,
        EndOfMedia = 7,
        InvalidMedia = 8
    };
    Q_ENUM(Status)
    enum Error { NoError = 0, ResourceError, FormatError, NetworkError, AccessDenied, ServiceMissing };
    Q_ENUM(Error)

    explicit QtAvMediaPlayer(QObject* parent = nullptr);
    ~QtAvMediaPlayer() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& url);
    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on);
    int loops() const { return m_loops; }
    void setLoops(int loops);
    PlaybackState playbackState() const;
    Status status() const;
    qreal volume() const { return m_volume; }
    void setVolume(qreal volume);
    bool isMuted() const;
    void setMuted(bool muted);
    int position() const;
    int duration() const;
    bool isSeekable() const;
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    QAbstractVideoSurface* videoSurface() const;
    void setVideoSurface(QAbstractVideoSurface* surface);

    // The URL the engine opens for a source (loopback server, http, or empty when refused).
    QUrl playableSource() const { return m_playable; }
    // The surface the engine draws on (for tests and diagnostics).
    const VideoSurfaceRelay* surfaceRelay() const { return m_relay; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek(int ms);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void sourceChanged();
    void autoPlayChanged();
    void loopsChanged();
    void playbackStateChanged();
    void statusChanged();
    void volumeChanged();
    void mutedChanged();
    void positionChanged();
    void durationChanged();
    void seekableChanged();
    void errorChanged();
    void error(QtAvMediaPlayer::Error error, const QString& errorString);
    void playing();
    void paused();
    void stopped();

private:
    void load();
    void setError(Error e, const QString& text);
    void onMediaStatus(QMediaPlayer::MediaStatus status);
    void scheduleStopped(); // one queued "stopped" at a time
    void playOnceLoaded();

    VideoSurfaceRelay* m_relay; // the engine draws here, off the GUI thread
    QMediaPlayer* m_player;
    QUrl m_source;
    QUrl m_playable;
    bool m_autoPlay = false;
    bool m_complete = false;
    int m_loops = 1;
    int m_loopsDone = 0;
    qreal m_volume = 1.0;
    bool m_refused = false; // an lnfs source outside the cache: InvalidMedia
    bool m_stoppedPending = false;
    // play() waits until the engine has prerolled the media. Asked to play while
    // still loading an HTTP source, Qt's GStreamer session pauses and resumes
    // the pipeline on the buffering messages in the middle of its asynchronous
    // start, and now and then the pipeline stays prerolled and never plays.
    bool m_playWhenLoaded = false;
    Error m_error = NoError;
    QString m_errorString;
};
