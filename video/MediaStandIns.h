#pragma once
// The QML media modules the players import: QtAV 1.7 (MediaPlayer,
// VideoOutput2) and VLCQt 1.1 (VlcPlayer, VlcVideoOutput, Vlc). Where the real
// modules are installed they are used; otherwise stand-ins built on Qt
// Multimedia and libvlc are registered under the same names.

#include <QString>

class MediaStandIns
{
public:
    // Registers what is missing and points the lnfs server at the cache root.
    static void registerIfMissing();
    // Whether a QML module `uri` is installed where the engine looks for modules.
    static bool moduleInstalled(const QString& uri);
};
