#include "appcore/program.h"
#include "mainwindow/application.h"

int main(int argc, char** argv)
{
    // The program's settings and the core's run-time state, for its lifetime.
    TProgram program;
    const TProgramScope installed(program);
    return runFlexoro(argc, argv);
}
