/*
 * Forwards the parent to ViewBase; the home screen adds no state of its own.
 */
#include "views/ViewMain.h"

ViewMain::ViewMain(QObject* parent)
    : ViewBase(parent)
{ }
