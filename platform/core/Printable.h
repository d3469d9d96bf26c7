#pragma once
// Text from outside the game (a saved entry, a scenario line, a file name) as
// it may reach a terminal: control bytes (ESC, BEL, NUL, line breaks and the
// rest of C0, DEL, and the C1 controls U+0080..U+009F) are written out as
// escapes, so nothing printed can move the cursor, ring, recolour or split a
// line. Everything else, other UTF-8 text included, passes as it is.
#include <string>
#include <string_view>

namespace dw {

// "\n", "\r", "\t" keep their usual escapes; other controls become "\xHH"
// (C1 controls "\u00HH").
std::string printable(std::string_view text);

} // namespace dw
