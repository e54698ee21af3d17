/*
 * Passes the parent on to ViewBase; the shared load helpers are header templates.
 */
#include "views/ViewContentBase.h"

ViewContentBase::ViewContentBase(QObject* parent)
    : ViewBase(parent)
{ }
