#include "platform/app/AppServices.h"

namespace dw {
// The window lands with the renderer; until then a windowed run explains itself.
std::unique_ptr<Backend> openWindow(const std::string&, int, int, bool) { return nullptr; }
std::string lastWindowError() { return "this build has no renderer yet"; }
bool takeScreenshot(Backend&, const std::string&) { return false; }
} // namespace dw
