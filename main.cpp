// Entry point: crash handler, single instance, graphics mode, web engine, then the
// application object, the settings and the global object, and the splash window.
#include "views/AppStartup.h"

int main(int argc, char* argv[])
{
    return AppStartup::run(argc, argv);
}
