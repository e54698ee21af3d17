// Qt Quick tests of the theme module and the login window's QML logic. The
// theme comes from the program's resources, like in the program.
#include <QQmlEngine>
#include <QtQuickTest>

#include "app/AppGlobal.h"
#include "app/QmlTypes.h"

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { AppGlobal::instance(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/Resources"));
        static bool registered = false;
        if (!registered) {
            registerQmlTypes();
            registered = true;
        }
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_ui, Setup)
#include "tst_qml_ui.moc"
