#pragma once
// The size of the picture in pixels: the window's drawable size, or the
// 1280x720 landscape default in a headless run. Cameras take their aspect from it.
namespace dw::Display {
int width();
int height();
void setSize(int width, int height); // the window calls this on open and resize
} // namespace dw::Display
