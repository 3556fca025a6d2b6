#pragma once
// The print module's JPEG encoder (libjpeg).
#include <QByteArray>

QByteArray jpegFromRgb(const unsigned char* rgb, int width, int height, int stride, int quality);
