#pragma once
// GLSL sources, one body for desktop GL 3.3 core and GL ES 3.0 (the program
// puts the #version line in front). `fragmentCommon` is prepended to every
// fragment shader of the 3D passes: precision, fog, the sky gradient, shadows.
namespace dw::shaders {
extern const char* const fragmentCommon;
extern const char* const litVertex;
extern const char* const litFragment;
extern const char* const seaVertex;
extern const char* const seaFragment;
extern const char* const skyVertex;
extern const char* const skyFragment;
extern const char* const skyImageFragment;
extern const char* const shadowVertex;
extern const char* const shadowFragment;
extern const char* const fxVertex;
extern const char* const fxFragment;
extern const char* const uiVertex;
extern const char* const uiFragment;
} // namespace dw::shaders
