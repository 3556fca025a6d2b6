#include "mainwindow/application.h"

int main(int argc, char** argv)
{
    return runFlexoro(argc, argv);
}
