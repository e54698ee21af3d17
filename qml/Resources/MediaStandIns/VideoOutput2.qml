import QtQuick 2.12
import QtMultimedia 5.15

// QtAV's VideoOutput2 where QtAV is not installed: Qt Multimedia's VideoOutput
// draws what the stand-in MediaPlayer hands to its "videoSurface". fillMode takes the same
// numbers (Stretch 0, PreserveAspectFit 1, PreserveAspectCrop 2).
VideoOutput {
    fillMode: VideoOutput.PreserveAspectFit
}
