#pragma once
// Writes the stroke-order animation the video host serves for every
// character: an uncompressed SWF in which the four strokes of "王" grow one
// after another on a practice grid, then the movie loops.

#include <QByteArray>

class SandboxFlashMovie
{
public:
    static QByteArray strokeOrder();
};
