// Qt Quick tests of the theme module and the login window's QML logic. The
// theme comes from the program's resources, like in the program.
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "views/QmlTypes.h"

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // the settings file and the icon fonts, as at start-up
        QString error;
        if (!MainDBContext::openDatabase(&error))
            qWarning() << error;
        AppGlobal::instance()->init();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/Resources"));
        engine->rootContext()->setContextProperty(
            QStringLiteral("XW_SCREENSHOT_DIR"), QStringLiteral(XW_BINARY_DIR "/screenshots"));
        QDir().mkpath(QStringLiteral(XW_BINARY_DIR "/screenshots"));
        static bool registered = false;
        if (!registered) {
            registerQmlTypes();
            registered = true;
        }
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_ui, Setup)
#include "tst_qml_ui.moc"
