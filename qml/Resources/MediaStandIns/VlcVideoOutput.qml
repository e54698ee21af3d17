import QtQuick 2.12
import QtMultimedia 5.15

// VLC-Qt's VlcVideoOutput where VLC-Qt is not installed: Qt Multimedia's
// VideoOutput hands its video surface to the stand-in VlcPlayer (its
// "videoSurface"), which presents libvlc's pictures on it.
VideoOutput {
    fillMode: VideoOutput.PreserveAspectFit
}
