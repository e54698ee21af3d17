#pragma once
// A fresh start for a test: the configuration database beside the test
// removed and opened anew, and the global object initialised on it.
#include <QFile>
#include <QString>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"

namespace TestSettings {

// Only the database, for tests that need no global object.
inline bool openFreshDatabase(QString* error)
{
    QFile::remove(MainDBContext::databasePath());
    MainDBContext::closeDatabase();
    return MainDBContext::openDatabase(error);
}

inline bool startFresh(QString* error)
{
    if (!openFreshDatabase(error))
        return false;
    if (AppGlobal::instance()->init() != 0) {
        *error = QStringLiteral("the global object did not initialise");
        return false;
    }
    return true;
}

} // namespace TestSettings
