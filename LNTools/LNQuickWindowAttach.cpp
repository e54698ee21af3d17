/*
 * Stores the attached hitTestVisible flag and emits hitTestVisibleChanged only when the value
 * really changes.
 */
#include "LNTools/LNQuickWindowAttach.h"

LNQuickWindowAttach::LNQuickWindowAttach(QObject* parent)
    : QObject(parent)
{ }

void LNQuickWindowAttach::setHitTestVisible(bool visible)
{
    if (m_bHitTestVisible == visible)
        return;
    m_bHitTestVisible = visible;
    emit hitTestVisibleChanged();
}
