#pragma once
// One logging category per subsystem; HTTP stands apart from the rest.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)       // start-up, global object, utilities
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)  // the operating-system layer
Q_DECLARE_LOGGING_CATEGORY(lcDb)        // configuration database
Q_DECLARE_LOGGING_CATEGORY(lcWindow)    // frameless windows and the QML engine
Q_DECLARE_LOGGING_CATEGORY(lcHttp)      // HTTP transport
Q_DECLARE_LOGGING_CATEGORY(lcJson)      // JSON mapping and results
Q_DECLARE_LOGGING_CATEGORY(lcWebApi)    // web-API services
Q_DECLARE_LOGGING_CATEGORY(lcVideo)     // players and the video cache
Q_DECLARE_LOGGING_CATEGORY(lcViews)     // window and view controllers
Q_DECLARE_LOGGING_CATEGORY(lcOffline)   // content store and the offline state
