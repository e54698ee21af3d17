#pragma once
// The "Vlc" enums of the VLC-Qt QML module stand-in (import VLCQt 1.1).

#include <QObject>

class VlcEnums : public QObject
{
    Q_OBJECT
public:
    // libvlc's own numbering.
    enum State { Idle = 0, Opening = 1, Buffering = 2, Playing = 3, Paused = 4, Stopped = 5, Ended = 6, Error = 7 };
    Q_ENUM(State)
    // Qt's aspect-ratio modes, as VlcVideoOutput takes them.
    enum FillMode { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };
    Q_ENUM(FillMode)
};
