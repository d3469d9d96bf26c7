/*
 * Lists, sets and deletes saved entries from the command line, and prints the recorded events.
 * With no words it lists the store; otherwise the verb and the exact number of words choose the
 * action. A new value is checked in full before the store is touched, and each successful change
 * is committed before returning. The result is an exit code: 0 for done, 1 for a refused request,
 * 2 for a wrong form.
 */
#include "platform/app/SaveCommand.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "platform/store/Prefs.h"

namespace dw {

namespace {
const char* typeName(Prefs::Type t) {
    switch (t) {
    case Prefs::Type::Int: return "int";
    case Prefs::Type::Float: return "float";
    case Prefs::Type::String: return "string";
    }
    return "?";
}
// The whole text must be an int: "12" passes, while "12.5", "+12" and a number beyond int's range
// do not.
bool asInt(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool asFloat(const std::string& s, float& v) {
    // "nan" and "inf" read as floats, but the store keeps neither (a NaN comes back as 0).
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(v);
}
// Reads as a double, so it catches "inf" and "nan" in the spellings from_chars knows. "1e39" is
// finite here though too large for a float, and so passes on to the type check.
bool isNonFiniteNumber(const std::string& s) {
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && !std::isfinite(d);
}
bool hasControlCharacters(const std::string& s) {
    // The loop variable is unsigned on purpose: where char is signed, the bytes of UTF-8 text
    // above 0x7f would be negative and count as control characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}
// The listing is one entry a line, its fields split by tabs: an entry that
// holds a tab or a line break (written by an older build) is shown escaped.
std::string listed(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}
} // namespace

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::string& program) {
    if (args.empty()) {
        for (const auto& e : Prefs::entries())
            out << listed(e.key) << '\t' << typeName(e.type) << '\t' << listed(e.valueText()) << '\n';
        return 0;
    }
    const std::string& verb = args[0];
    if (verb == "delete" && args.size() == 2) {
        // Deleting a missing entry is an error, so a mistyped key is noticed, and nothing is
        // committed.
        if (!Prefs::hasKey(args[1])) {
            err << "there is no saved entry " << args[1] << '\n';
            return 1;
        }
        Prefs::deleteKey(args[1]);
        Prefs::commit();
        return 0;
    }
    if (verb == "set" && args.size() == 3) {
        const std::string& key = args[1];
        const std::string& value = args[2];
        if (key.empty()) {
            err << "a saved entry needs a name; the key is empty\n";
            return 1;
        }
        if (hasControlCharacters(key) || hasControlCharacters(value)) {
            err << "a saved entry's key and value hold no tabs, line breaks or other control characters\n";
            return 1;
        }
        if (isNonFiniteNumber(value)) {
            err << value << " is not a number the store can keep; give a finite one\n";
            return 1;
        }
        // An existing entry keeps its type; a new one takes the type its value looks like.
        Prefs::Type type = Prefs::Type::String;
        int i = 0;
        float f = 0;
        bool found = false;
        for (const auto& e : Prefs::entries())
            if (e.key == key) {
                // The type found here is binding: an entry held as a string stays a string even
                // when the new value is "5".
                type = e.type;
                found = true;
            }
        // Int is tried before float because "5" reads as both. So "5" becomes an int, "5.5" a
        // float and "5x" a string. "1e39" is out of a float's range and becomes a string.
        if (!found) type = asInt(value, i) ? Prefs::Type::Int : asFloat(value, f) ? Prefs::Type::Float : Prefs::Type::String;
        switch (type) {
        case Prefs::Type::Int:
            // Parsed again because an existing entry skipped the guess above, which leaves i at 0.
            if (!asInt(value, i)) {
                err << key << " holds a whole number; " << value << " is not one\n";
                return 1;
            }
            Prefs::setInt(key, i);
            break;
        case Prefs::Type::Float:
            if (!asFloat(value, f)) {
                err << key << " holds a number; " << value << " is not one\n";
                return 1;
            }
            Prefs::setFloat(key, f);
            break;
        case Prefs::Type::String: Prefs::setString(key, value); break;
        }
        Prefs::commit();
        return 0;
    }
    err << "usage: " << program << " save | save set KEY VALUE | save delete KEY\n";
    // Also reached by a known verb with the wrong number of words, such as `set` with a key and no
    // value.
    return 2;
}

} // namespace dw

#include "platform/services/Analytics.h"

namespace dw {
void printEvents(std::ostream& out, bool json) { Analytics::print(out, json); }
} // namespace dw
