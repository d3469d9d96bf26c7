/*
 * Copies a string byte by byte, swapping control characters for visible escapes.
 */
#include "platform/core/Printable.h"

#include <cstdio>

namespace dw {

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char buf[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative and pass the c <
        // 0x20 test.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            std::snprintf(buf, sizeof buf, "\\x%02x", unsigned(c));
            out += buf;
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // A C1 control in UTF-8: some terminals take U+009B as the start of a command.
            std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(static_cast<unsigned char>(text[++i])));
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

} // namespace dw
