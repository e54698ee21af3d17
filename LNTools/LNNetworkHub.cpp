/*
 * Hands out one hub, created on first call, never deleted.
 */
#include "LNTools/LNNetworkHub.h"

LNNetworkHub* LNNetworkHub::instance()
{
    static LNNetworkHub* s_pInstance = new LNNetworkHub();
    return s_pInstance;
}
