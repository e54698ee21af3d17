/*
 * Defines the declared categories, each under a "qyt." name so that logging rules can switch each
 * subsystem separately.
 */
#include "LNTools/LNLogCategories.h"

Q_LOGGING_CATEGORY(lcApp, "qyt.app")
Q_LOGGING_CATEGORY(lcPlatform, "qyt.platform")
Q_LOGGING_CATEGORY(lcDb, "qyt.db")
Q_LOGGING_CATEGORY(lcWindow, "qyt.window")
Q_LOGGING_CATEGORY(lcHttp, "qyt.http")
Q_LOGGING_CATEGORY(lcJson, "qyt.json")
Q_LOGGING_CATEGORY(lcWebApi, "qyt.webapi")
Q_LOGGING_CATEGORY(lcVideo, "qyt.video")
Q_LOGGING_CATEGORY(lcViews, "qyt.views")
Q_LOGGING_CATEGORY(lcOffline, "qyt.offline")
