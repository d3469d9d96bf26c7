#pragma once
// The browser build's GL: WebGL2 through Emscripten's OpenGL ES 3.0 header, standing in for libepoxy's
// loader header. A browser context is always ES.
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

inline bool epoxy_is_desktop_gl() { return false; }
inline int epoxy_gl_version() { return 30; }
