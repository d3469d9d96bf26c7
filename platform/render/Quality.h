#pragma once
// Rendering quality presets, 0 (cheapest) to 5. Setting a level applies its
// preset; shadows and the per-pixel light count can then be changed on their
// own (the device tuning turns shadows off on small phones) and stay so until
// the next setLevel. Kept for the whole app run, across scene loads.
#include <string>

namespace dw::Quality {

int levelCount(); // 6
std::string levelName(int level);
int level();
void setLevel(int level); // out of range: logged, clamped

bool shadows(); // the level's choice unless set since
void setShadows(bool on);
int shadowMapSize();    // pixels per side
float shadowDistance(); // metres from the camera that get shadows
int pixelLightCount();
void setPixelLightCount(int count);
// Scales every particle system's maximum count (1 at the top levels).
float particleBudgetScale();
// Whether the water mirrors the scene; the cheaper levels show the sky alone in it.
bool reflections();
void setReflections(bool on); // until the next setLevel
// No camera sees further than this, whatever its far clip.
float viewDistance();
// The share of the screen's width and height the 3D picture is drawn at (the
// UI always at the full size): the cheaper levels draw fewer pixels and stretch them.
float renderScale();
// Whether the sea shows its finest detail (the short waves' shading, ripples, foam);
// the cheapest levels, for small screens, go without.
bool fineSea();

void reset(); // level 4, as a fresh app run starts

} // namespace dw::Quality
