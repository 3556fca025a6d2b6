#pragma once
// JPEG encoding through libjpeg (in the print module, platform/printmodule.h):
// 24-bit colour, baseline, the picture at its full size.
#include <QByteArray>

// Encodes width x height pixels of 8-bit RGB (three bytes a pixel, rows
// `stride` bytes apart). Empty when the library fails, or when the module
// cannot be loaded (a message said so).
QByteArray encodeJpeg(const unsigned char* rgb, int width, int height, int stride, int quality = 90);
