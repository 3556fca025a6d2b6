#pragma once
// The program's logo and the small pictures of the dialogs: the pictures of
// the program's resources, or drawn in code where those cannot be shown.
#include <QIcon>
#include <QPixmap>

// The Flexoro logo: a rounded blue square with a white "F".
QPixmap programLogo(int size);
QIcon programIcon();
// A small flag: the German flag, or the Union flag when german is false.
QPixmap languageFlag(bool german, int width, int height);
