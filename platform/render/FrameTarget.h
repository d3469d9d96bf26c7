#pragma once
// An off-screen frame: a colour texture and a depth buffer on one frame buffer.
#include <epoxy/gl.h>

namespace dw {
// Makes the three GL objects at the given size; false when the frame buffer is
// not complete on this GPU (the objects are made either way, for the caller to free).
bool makeColorDepthTarget(int width, int height, GLint filter, GLuint& color, GLuint& depth, GLuint& fbo);
} // namespace dw
