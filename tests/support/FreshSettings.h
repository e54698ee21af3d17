#pragma once
// A fresh start for a test: the configuration database beside the test
// removed and opened anew, and the global object initialised on it.
#include <QFile>
#include <QString>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"

namespace TestSettings {

inline bool startFresh(QString* error)
{
    QFile::remove(MainDBContext::databasePath());
    MainDBContext::closeDatabase();
    if (!MainDBContext::openDatabase(error))
        return false;
    if (AppGlobal::instance()->init() != 0) {
        *error = QStringLiteral("the global object did not initialise");
        return false;
    }
    return true;
}

} // namespace TestSettings
