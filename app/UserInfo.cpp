/*
 * Only the QObject constructor; every field starts empty, false or 0.
 */
#include "app/UserInfo.h"

UserInfo::UserInfo(QObject* parent)
    : QObject(parent)
{ }
