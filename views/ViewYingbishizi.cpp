/*
 * Forwards the parent to ViewBase; this hub screen keeps no state of its own.
 */
#include "views/ViewYingbishizi.h"

ViewYingbishizi::ViewYingbishizi(QObject* parent)
    : ViewBase(parent)
{ }
