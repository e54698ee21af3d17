/*
 * Plays a source through a QMediaPlayer that draws into a VideoSurfaceRelay, forwarding the
 * engine's change signals and mapping its states and statuses by number. Nothing loads before
 * componentComplete; after it, each new source goes through load(), which asks LnfsServer for the
 * URL the engine may open and refuses the source when none comes back. play() waits out
 * LoadingMedia through m_playWhenLoaded, which onMediaStatus settles, and that handler also
 * restarts the media for each remaining loop. The playing, paused and stopped signals are always
 * queued.
 */
#include "video/QtAvMediaPlayer.h"

#include "LNTools/LNLogCategories.h"
#include "video/LnfsServer.h"
#include "video/VideoSurfaceRelay.h"

QtAvMediaPlayer::QtAvMediaPlayer(QObject* parent)
    : QObject(parent)
    , m_relay(new VideoSurfaceRelay)
    , m_player(new QMediaPlayer(this))
{
    m_player->setVideoOutput(m_relay);
    m_player->setNotifyInterval(200);
    connect(m_player, &QMediaPlayer::positionChanged, this, &QtAvMediaPlayer::positionChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &QtAvMediaPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::seekableChanged, this, &QtAvMediaPlayer::seekableChanged);
    connect(m_player, &QMediaPlayer::mutedChanged, this, &QtAvMediaPlayer::mutedChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtAvMediaPlayer::onMediaStatus);
    connect(m_player, &QMediaPlayer::stateChanged, this, [this](QMediaPlayer::State state) {
        emit playbackStateChanged();
        // QtAV tells about a state change after the call that caused it returned.
        if (state == QMediaPlayer::StoppedState)
            scheduleStopped();
        else
            QMetaObject::invokeMethod(this, state == QMediaPlayer::PlayingState ? "playing" : "paused",
                Qt::QueuedConnection);
    });
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, [this](QMediaPlayer::Error e) {
        qCWarning(lcVideo) << "media player:" << m_player->errorString() << m_playable;
        // Clamped into this enum's range: any engine error past ServiceMissing is reported as
        // ServiceMissing.
        setError(Error(qBound(0, int(e), int(ServiceMissing))), m_player->errorString());
    });
}

QtAvMediaPlayer::~QtAvMediaPlayer()
{
    // Disconnecting first keeps the stop() below from emitting into an object being destroyed.
    m_player->disconnect(this);
    m_player->stop();
    // The pipeline (and its sink, which calls into the relay) goes first.
    delete m_player;
    delete m_relay;
}

QAbstractVideoSurface* QtAvMediaPlayer::videoSurface() const
{
    return m_relay->target();
}

void QtAvMediaPlayer::setVideoSurface(QAbstractVideoSurface* surface)
{
    m_relay->setTarget(surface);
}

void QtAvMediaPlayer::componentComplete()
{
    m_complete = true;
    // Applied here so the default volume of 1.0 reaches the engine as 100 even when QML never sets
    // it.
    m_player->setVolume(qRound(m_volume * 100));
    if (!m_source.isEmpty())
        load();
}

void QtAvMediaPlayer::setSource(const QUrl& url)
{
    if (url == m_source)
        return;
    m_source = url;
    emit sourceChanged();
    // Before componentComplete the source is only stored, so the one load then sees every property
    // QML set.
    if (m_complete)
        load();
}

void QtAvMediaPlayer::load()
{
    m_loopsDone = 0;
    m_playWhenLoaded = false;
    // status() reports InvalidMedia while refused, so leaving that state needs its own
    // statusChanged.
    const bool wasRefused = m_refused;
    m_refused = false;
    if (m_error != NoError)
        setError(NoError, QString());
    m_playable = m_source.isEmpty() ? QUrl() : LnfsServer::instance().playableUrl(m_source);
    // A source with no playable URL: the engine is emptied, status turns InvalidMedia, and an
    // error and a queued stopped follow.
    if (!m_source.isEmpty() && m_playable.isEmpty()) {
        m_player->setMedia(QMediaContent());
        m_refused = true;
        emit statusChanged();
        setError(ResourceError, QStringLiteral("cannot open %1").arg(m_source.toString()));
        scheduleStopped();
        return;
    }
    if (wasRefused)
        emit statusChanged();
    m_player->setMedia(m_playable.isEmpty() ? QMediaContent() : QMediaContent(m_playable));
    if (m_autoPlay && !m_playable.isEmpty())
        playOnceLoaded();
}

void QtAvMediaPlayer::playOnceLoaded()
{
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        m_playWhenLoaded = true;
        return;
    }
    m_playWhenLoaded = false;
    m_player->play();
}

void QtAvMediaPlayer::setAutoPlay(bool on)
{
    if (on == m_autoPlay)
        return;
    m_autoPlay = on;
    emit autoPlayChanged();
}

void QtAvMediaPlayer::setLoops(int loops)
{
    if (loops == m_loops)
        return;
    m_loops = loops;
    emit loopsChanged();
}

QtAvMediaPlayer::PlaybackState QtAvMediaPlayer::playbackState() const
{
    return PlaybackState(int(m_player->state()));
}

QtAvMediaPlayer::Status QtAvMediaPlayer::status() const
{
    return m_refused ? InvalidMedia : Status(int(m_player->mediaStatus()));
}

void QtAvMediaPlayer::setVolume(qreal volume)
{
    volume = qBound<qreal>(0, volume, 1);
    // Adding 1 to both sides keeps qFuzzyCompare usable near zero.
    if (qFuzzyCompare(volume + 1, m_volume + 1))
        return;
    m_volume = volume;
    // The 0..1 volume maps onto the engine's 0..100, e.g. 0.456 gives 45.6, rounded to 46.
    m_player->setVolume(qRound(volume * 100));
    emit volumeChanged();
}

bool QtAvMediaPlayer::isMuted() const
{
    return m_player->isMuted();
}

void QtAvMediaPlayer::setMuted(bool muted)
{
    m_player->setMuted(muted);
}

int QtAvMediaPlayer::position() const
{
    return int(m_player->position());
}

int QtAvMediaPlayer::duration() const
{
    return int(m_player->duration());
}

bool QtAvMediaPlayer::isSeekable() const
{
    return m_player->isSeekable();
}

void QtAvMediaPlayer::play()
{
    if (m_refused)
        return;
    // At end of media, play() rewinds so it starts over.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    playOnceLoaded();
}

void QtAvMediaPlayer::pause()
{
    m_playWhenLoaded = false;
    m_player->pause();
}

void QtAvMediaPlayer::stop()
{
    m_loopsDone = 0;
    m_playWhenLoaded = false;
    m_player->stop();
}

void QtAvMediaPlayer::seek(int ms)
{
    m_player->setPosition(qMax(0, ms));
}

void QtAvMediaPlayer::setError(Error e, const QString& text)
{
    m_error = e;
    m_errorString = text;
    emit errorChanged();
    // errorChanged also fires when load() clears an error; error() fires only for failures.
    if (e != NoError)
        emit error(e, text);
}

void QtAvMediaPlayer::scheduleStopped()
{
    // Stop causes within one event-loop pass, such as a refused load and the engine's
    // StoppedState, yield a single stopped.
    if (m_stoppedPending)
        return;
    m_stoppedPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_stoppedPending = false;
            emit stopped();
        },
        Qt::QueuedConnection);
}

void QtAvMediaPlayer::onMediaStatus(QMediaPlayer::MediaStatus status)
{
    emit statusChanged();
    // A deferred play is dropped when the media turned out missing or invalid, otherwise retried
    // now that loading is over.
    if (m_playWhenLoaded && status != QMediaPlayer::LoadingMedia) {
        if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia)
            m_playWhenLoaded = false;
        else
            playOnceLoaded();
    }
    // A media that fails may stop the engine before it is known to be invalid
    // (a play() that fails at once, then the error from the stream): the front
    // end decides on "stopped" with the status of that moment, so it hears
    // "stopped" again once the status says why.
    if (status == QMediaPlayer::InvalidMedia && m_player->state() == QMediaPlayer::StoppedState)
        scheduleStopped();
    if (status != QMediaPlayer::EndOfMedia)
        return;
    // Each end of media counts one loop: with loops at 3, the first two ends rewind and play again
    // and the third stays stopped; Infinite always restarts.
    ++m_loopsDone;
    if (m_loops == Infinite || m_loopsDone < m_loops) {
        m_player->setPosition(0);
        m_player->play();
    }
}
