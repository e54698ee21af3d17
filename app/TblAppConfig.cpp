/*
 * Only the QObject constructor; name and value start empty.
 */
#include "app/TblAppConfig.h"

TblAppConfig::TblAppConfig(QObject* parent)
    : QObject(parent)
{ }
