/*
 * Holds the picture size in two globals; setSize skips a dimension not above 0.
 */
#include "platform/render/Display.h"

namespace dw::Display {
namespace {
int g_width = 1280, g_height = 720;
}
int width() { return g_width; }
int height() { return g_height; }
void setSize(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}
} // namespace dw::Display
