/*
 * Passes the pixels to the print module's encoder, or returns an empty array without one.
 */
#include "platform/jpegwriter.h"

#include "platform/printmodule.h"

QByteArray encodeJpeg(const unsigned char* rgb, int width, int height, int stride, int quality)
{
    const TPrintModule* module = printModule();
    return module ? module->encodeJpeg(rgb, width, height, stride, quality) : QByteArray();
}
