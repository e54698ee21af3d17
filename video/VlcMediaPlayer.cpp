/*
 * Drives a libvlc media player for QML and turns its decoded pictures into frames on a Qt video
 * surface. Properties set from QML go straight to libvlc. libvlc's events and pictures arrive on
 * its own threads and are moved to the object's thread with queued calls. There, handleEvent
 * updates the properties and presentFrame starts or restarts the surface and presents the picture.
 * onFormat sizes a shared buffer, onLock and onUnlock hold m_frameLock around each decode into it,
 * and onDisplay copies the visible part into m_latest. Media is opened only once the QML component
 * is complete, so url and autoplay may be set in any order.
 */
#include "video/VlcMediaPlayer.h"

#include "LNTools/LNLogCategories.h"
#include "video/LnfsServer.h"
#include "video/VlcEnums.h"

#include <QVideoFrame>
#include <QVideoSurfaceFormat>
#include <cstring>

#ifdef XW_HAVE_LIBVLC
#include <vlc/vlc.h>

namespace {

libvlc_instance_t* vlcInstance()
{
    // One libvlc instance is made on first use as a function-local static and is shared by every
    // player. If libvlc_new fails, it stays null for the rest of the run, and each player built
    // afterwards gets no m_mp.
    static libvlc_instance_t* instance = [] {
        // No window of libvlc's own: pictures come through the callbacks.
        const char* args[]
            = { "--no-xlib", "--quiet", "--no-video-title-show", "--no-osd", "--no-stats", "--no-snapshot-preview" };
        libvlc_instance_t* vlc = libvlc_new(int(sizeof(args) / sizeof(args[0])), args);
        if (!vlc)
            qCWarning(lcVideo) << "libvlc could not start";
        return vlc;
    }();
    return instance;
}

// The events the constructor attaches and the destructor detaches; handleEvent's switch handles
// each of them.
const libvlc_event_type_t kEvents[] = {
    libvlc_MediaPlayerOpening,
    libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,
    libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerSeekableChanged,
    libvlc_MediaPlayerBuffering,
};

} // namespace
#endif

VlcMediaPlayer::VlcMediaPlayer(QObject* parent)
    : QObject(parent)
{
#ifdef XW_HAVE_LIBVLC
    // Without a libvlc instance m_mp stays null: openMedia then reports Error and the playback
    // controls do nothing.
    if (libvlc_instance_t* vlc = vlcInstance()) {
        m_mp = libvlc_media_player_new(vlc);
        // Fixes the picture format per media through onFormat and onCleanup, and routes each
        // decoded picture through m_buffer; this object is the opaque value every video callback
        // receives.
        libvlc_video_set_format_callbacks(m_mp, &VlcMediaPlayer::onFormat, &VlcMediaPlayer::onCleanup);
        libvlc_video_set_callbacks(
            m_mp, &VlcMediaPlayer::onLock, &VlcMediaPlayer::onUnlock, &VlcMediaPlayer::onDisplay, this);
        libvlc_event_manager_t* events = libvlc_media_player_event_manager(m_mp);
        for (libvlc_event_type_t type : kEvents)
            libvlc_event_attach(events, type, &VlcMediaPlayer::onEvent, this);
    }
#endif
}

VlcMediaPlayer::~VlcMediaPlayer()
{
#ifdef XW_HAVE_LIBVLC
    // Detaching first means no new event is queued during the stop and release that follow.
    if (m_mp) {
        libvlc_event_manager_t* events = libvlc_media_player_event_manager(m_mp);
        for (libvlc_event_type_t type : kEvents)
            libvlc_event_detach(events, type, &VlcMediaPlayer::onEvent, this);
        libvlc_media_player_stop(m_mp); // joins the decoder: no callback after this
        libvlc_media_player_release(m_mp);
    }
#endif
}

void VlcMediaPlayer::componentComplete()
{
    m_complete = true;
    // Opening waits until QML has finished setting the properties, so m_autoplay already has its
    // final value.
    if (!m_url.isEmpty())
        openMedia();
}

void VlcMediaPlayer::setUrl(const QUrl& url)
{
    // Setting the same URL again neither reopens nor restarts the media.
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    if (m_complete)
        openMedia();
}

void VlcMediaPlayer::openMedia()
{
#ifdef XW_HAVE_LIBVLC
    if (!m_mp) {
        setState(VlcEnums::Error);
        return;
    }
    // Ends playback of the old media before it is replaced or cleared.
    libvlc_media_player_stop(m_mp);
    if (m_url.isEmpty()) {
        libvlc_media_player_set_media(m_mp, nullptr);
        setState(VlcEnums::Idle);
        return;
    }
    // An empty result means the URL cannot be played: the state becomes Error and the previous
    // media stays set but stopped.
    const QUrl playable = LnfsServer::instance().playableUrl(m_url);
    if (playable.isEmpty()) {
        setState(VlcEnums::Error);
        return;
    }
    libvlc_media_t* media = libvlc_media_new_location(vlcInstance(), playable.toEncoded().constData());
    libvlc_media_player_set_media(m_mp, media);
    // The player holds its own reference after set_media, so the local one is released at once.
    libvlc_media_release(media);
    // Time and position go back to 0 for new media, while length and seekable keep their old
    // values until libvlc reports new ones.
    if (m_time != 0 || m_position != 0) {
        m_time = 0;
        m_position = 0;
        emit timeChanged();
        emit positionChanged();
    }
    // Without autoplay the media waits for play().
    if (m_autoplay)
        libvlc_media_player_play(m_mp);
#else
    setState(VlcEnums::Error);
#endif
}

void VlcMediaPlayer::setAutoplay(bool on)
{
    if (on == m_autoplay)
        return;
    m_autoplay = on;
    emit autoplayChanged();
}

void VlcMediaPlayer::setVolume(int volume)
{
    // Clamped to 0..200, so 250 becomes 200. handleEvent applies the stored value again on every
    // Playing event.
    volume = qBound(0, volume, 200);
    if (volume == m_volume)
        return;
    m_volume = volume;
#ifdef XW_HAVE_LIBVLC
    if (m_mp)
        libvlc_audio_set_volume(m_mp, volume);
#endif
    emit volumeChanged();
}

void VlcMediaPlayer::setTime(int ms)
{
#ifdef XW_HAVE_LIBVLC
    if (m_mp)
        libvlc_media_player_set_time(m_mp, qMax(0, ms));
#else
    Q_UNUSED(ms)
#endif
}

void VlcMediaPlayer::setPosition(float position)
{
#ifdef XW_HAVE_LIBVLC
    if (m_mp)
        libvlc_media_player_set_position(m_mp, qBound(0.0f, position, 1.0f));
#else
    Q_UNUSED(position)
#endif
}

void VlcMediaPlayer::play()
{
#ifdef XW_HAVE_LIBVLC
    if (!m_mp)
        return;
    // With no media set, play() opens m_url first. With autoplay on, openMedia has already started
    // playback, so returning avoids a second play call.
    if (libvlc_media_t* media = libvlc_media_player_get_media(m_mp)) {
        libvlc_media_release(media); // get_media took a reference
    } else {
        openMedia();
        if (m_autoplay)
            return;
    }
    libvlc_media_player_play(m_mp);
#endif
}

void VlcMediaPlayer::pause()
{
#ifdef XW_HAVE_LIBVLC
    if (m_mp)
        libvlc_media_player_set_pause(m_mp, 1);
#endif
}

void VlcMediaPlayer::togglePause()
{
#ifdef XW_HAVE_LIBVLC
    // Unlike pause(), which only pauses, libvlc_media_player_pause flips between paused and
    // playing.
    if (m_mp)
        libvlc_media_player_pause(m_mp);
#endif
}

void VlcMediaPlayer::stop()
{
#ifdef XW_HAVE_LIBVLC
    if (m_mp)
        libvlc_media_player_stop(m_mp);
#endif
}

void VlcMediaPlayer::setState(int state)
{
    // stateChanged is emitted only on a real change, so repeated events of the same kind stay
    // silent.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void VlcMediaPlayer::setVideoSurface(QAbstractVideoSurface* surface)
{
    if (m_surface == surface)
        return;
    // The old surface is stopped so it does not keep an active stream. The new one is started
    // lazily by presentFrame with the next picture's format.
    if (m_surface && m_surface->isActive())
        m_surface->stop();
    m_surface = surface;
}

// ---- libvlc's side -----------------------------------------------------------

#ifdef XW_HAVE_LIBVLC
void VlcMediaPlayer::onEvent(const libvlc_event_t* event, void* opaque)
{
    // Runs on a libvlc thread. Only the payload is read here, into one integer and one float, so
    // the queued call needs nothing from the event struct.
    auto* self = static_cast<VlcMediaPlayer*>(opaque);
    const int type = event->type;
    qint64 value = 0;
    float fvalue = 0;
    switch (type) {
    case libvlc_MediaPlayerTimeChanged:
        value = event->u.media_player_time_changed.new_time;
        break;
    case libvlc_MediaPlayerLengthChanged:
        value = event->u.media_player_length_changed.new_length;
        break;
    case libvlc_MediaPlayerPositionChanged:
        fvalue = event->u.media_player_position_changed.new_position;
        break;
    case libvlc_MediaPlayerSeekableChanged:
        value = event->u.media_player_seekable_changed.new_seekable;
        break;
    case libvlc_MediaPlayerBuffering:
        fvalue = event->u.media_player_buffering.new_cache;
        break;
    default:
        break;
    }
    // The object outlives every callback (its destructor detaches and stops first).
    QMetaObject::invokeMethod(
        self, [self, type, value, fvalue] { self->handleEvent(type, value, fvalue); }, Qt::QueuedConnection);
}

void VlcMediaPlayer::handleEvent(int type, qint64 value, float fvalue)
{
    switch (type) {
    case libvlc_MediaPlayerOpening:
        setState(VlcEnums::Opening);
        break;
    case libvlc_MediaPlayerBuffering:
        // Buffering replaces only Opening, and only below 100. Once the player is Playing or
        // Paused, buffering events leave the state alone.
        if (m_state == VlcEnums::Opening && fvalue < 100)
            setState(VlcEnums::Buffering);
        break;
    case libvlc_MediaPlayerPlaying:
        // The stored m_volume is applied again each time playback starts.
        if (m_mp)
            libvlc_audio_set_volume(m_mp, m_volume);
        setState(VlcEnums::Playing);
        break;
    case libvlc_MediaPlayerPaused:
        setState(VlcEnums::Paused);
        break;
    case libvlc_MediaPlayerStopped:
        setState(VlcEnums::Stopped);
        break;
    case libvlc_MediaPlayerEndReached:
        setState(VlcEnums::Ended);
        break;
    case libvlc_MediaPlayerEncounteredError:
        setState(VlcEnums::Error);
        break;
    case libvlc_MediaPlayerTimeChanged:
        // Time and length are milliseconds narrowed to int and emitted only when they change.
        // Position, by contrast, is emitted for every event.
        if (int(value) != m_time) {
            m_time = int(value);
            emit timeChanged();
        }
        break;
    case libvlc_MediaPlayerLengthChanged:
        if (int(value) != m_length) {
            m_length = int(value);
            emit lengthChanged();
        }
        break;
    case libvlc_MediaPlayerPositionChanged:
        m_position = fvalue;
        emit positionChanged();
        break;
    case libvlc_MediaPlayerSeekableChanged:
        if (bool(value) != m_seekable) {
            m_seekable = bool(value);
            emit seekableChanged();
        }
        break;
    default:
        break;
    }
}

// libvlc calls this before the first picture of a format. It asks for 32-bit RGB and allocates a
// buffer of padded lines. The incoming *width and *height may exceed the picture, so the first
// video track's size replaces them when it fits. That track's sample aspect ratio is kept for the
// surface format.
unsigned VlcMediaPlayer::onFormat(
    void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines)
{
    auto* self = static_cast<VlcMediaPlayer*>(*opaque);
    // Four bytes without a terminator, because chroma is a four-character code.
    std::memcpy(chroma, "RV32", 4);
    const unsigned w = *width;
    const unsigned h = *height;
    // The picture's own size and sample aspect come from the video track; the
    // buffer below is padded and says nothing about the picture.
    QSize visible { int(w), int(h) };
    QSize aspect(1, 1);
    if (libvlc_media_t* media = libvlc_media_player_get_media(self->m_mp)) {
        libvlc_media_track_t** tracks = nullptr;
        const unsigned n = libvlc_media_tracks_get(media, &tracks);
        for (unsigned i = 0; i < n; ++i) {
            const libvlc_media_track_t* t = tracks[i];
            if (t->i_type != libvlc_track_video || !t->video)
                continue;
            // A track size of zero, or one larger than the buffer, is ignored, so m_visible never
            // reaches past the allocated area.
            if (t->video->i_width && t->video->i_height && t->video->i_width <= w && t->video->i_height <= h)
                visible = QSize(int(t->video->i_width), int(t->video->i_height));
            if (t->video->i_sar_num && t->video->i_sar_den)
                aspect = QSize(int(t->video->i_sar_num), int(t->video->i_sar_den));
            // Only the first video track is looked at.
            break;
        }
        if (n)
            libvlc_media_tracks_release(tracks, n);
        libvlc_media_release(media);
    }
    // Line bytes and the row count are each rounded up to a multiple of 32. For example, 1918×1080
    // gives a pitch of 7672 rounded to 7680 and 1088 rows, a buffer of 8,355,840 bytes.
    const unsigned pitch = (w * 4 + 31) & ~31u;
    const unsigned rows = (h + 31) & ~31u;
    // Buffer, pitch and sizes are replaced together under the lock, so onDisplay never pairs a
    // buffer with another format's pitch.
    QMutexLocker lock(&self->m_frameLock);
    self->m_buffer = QByteArray(int(pitch * rows), '\0');
    self->m_pitch = pitch;
    self->m_visible = visible;
    self->m_aspect = aspect;
    pitches[0] = pitch;
    lines[0] = rows;
    // One plane, because RV32 is a single packed plane.
    return 1;
}

void VlcMediaPlayer::onCleanup(void* opaque)
{
    auto* self = static_cast<VlcMediaPlayer*>(opaque);
    QMutexLocker lock(&self->m_frameLock);
    // An empty buffer makes onDisplay skip pictures until onFormat allocates again.
    self->m_buffer.clear();
}

void* VlcMediaPlayer::onLock(void* opaque, void** planes)
{
    auto* self = static_cast<VlcMediaPlayer*>(opaque);
    self->m_frameLock.lock(); // released in onUnlock
    planes[0] = self->m_buffer.data();
    // No per-picture handle is used: onDisplay always reads the one shared buffer.
    return nullptr;
}

void VlcMediaPlayer::onUnlock(void* opaque, void*, void* const*)
{
    static_cast<VlcMediaPlayer*>(opaque)->m_frameLock.unlock();
}

void VlcMediaPlayer::onDisplay(void* opaque, void*)
{
    auto* self = static_cast<VlcMediaPlayer*>(opaque);
    // Copies only the visible part of the padded buffer into a new image under the lock, then
    // queues presentFrame only if no call is queued yet. A picture arriving before the GUI thread
    // runs replaces m_latest, so pictures are dropped, not queued.
    bool post = false;
    {
        QMutexLocker lock(&self->m_frameLock);
        const QSize size = self->m_visible;
        if (size.isEmpty() || self->m_buffer.isEmpty())
            return;
        QImage picture(size, QImage::Format_RGB32);
        const char* src = self->m_buffer.constData();
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(picture.scanLine(y), src + size_t(y) * self->m_pitch, size_t(size.width()) * 4);
        self->m_latest = picture;
        post = !self->m_framePending;
        self->m_framePending = true;
    }
    if (post)
        QMetaObject::invokeMethod(
            self, [self] { self->presentFrame(); }, Qt::QueuedConnection);
}
#endif

// Takes and clears the newest picture and the pending flag together, so the next onDisplay queues
// a new call.
void VlcMediaPlayer::presentFrame()
{
    QImage picture;
    QSize aspect;
    {
        QMutexLocker lock(&m_frameLock);
        picture = m_latest;
        aspect = m_aspect;
        m_latest = QImage();
        m_framePending = false;
    }
    // With no surface the picture is dropped, but the pending flag is already cleared, so delivery
    // resumes once a surface is set.
    if (picture.isNull() || !m_surface)
        return;
    QVideoSurfaceFormat format(picture.size(), QVideoFrame::Format_RGB32);
    format.setPixelAspectRatio(aspect);
    // The surface is restarted when it is inactive or the format differs, e.g. after a change of
    // resolution or pixel aspect.
    if (!m_surface->isActive() || m_surface->surfaceFormat() != format) {
        if (m_surface->isActive())
            m_surface->stop();
        // On refusal this picture is dropped, and the next one tries start again.
        if (!m_surface->start(format)) {
            qCWarning(lcVideo) << "video surface refused" << format;
            return;
        }
    }
    m_surface->present(QVideoFrame(picture));
    m_presentedSize = picture.size();
    m_presentedAspect = aspect;
    ++m_framesPresented;
}
