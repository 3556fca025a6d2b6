#pragma once
// The program's pictures: tool-bar symbols, flags and the logo, drawn at
// build time from the SVG files in guikit/icons.
#include <QByteArrayView>
#include <QIcon>
#include <QPixmap>

#include <string_view>

// The picture of that name (an SVG file name without ".svg", e.g. "save",
// "flag_ger"), in every size and mode.
QIcon programPicture(const QString& name);
// The Flexoro logo: a rounded blue square with a white "F".
QPixmap programLogo(int size);
QIcon programIcon();
// A small flag: the German flag, or the Union flag when german is false.
QPixmap languageFlag(bool german, int width, int height);

// A file the build keeps ready for the first paint (e.g. "save_24.pix"; see
// tools/iconbake.cpp), found in the one resource that holds them all; empty
// when it keeps no such file. Used by the pictures; public for the tests.
QByteArrayView readyPictureFile(std::string_view file);
