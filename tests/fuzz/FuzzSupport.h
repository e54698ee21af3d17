#pragma once
// Shared by the fuzz targets: a Qt application object (the code under test
// uses Qt's string, JSON and meta-object machinery) and quiet logging.
#include <QCoreApplication>
#include <QLoggingCategory>

namespace FuzzSupport {

inline void init()
{
    static int argc = 1;
    static char name[] = "xw-fuzz";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    // Warnings about rejected input are expected by the thousand.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { });
}

} // namespace FuzzSupport
