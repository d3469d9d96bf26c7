#include "platform/app/App.h"

namespace dw {
int runApp(int, char**) { return 0; }
} // namespace dw
