#include "platform/app/SaveCommand.h"

#include "platform/core/Printable.h"
#include "platform/store/Prefs.h"

#include <charconv>
#include <cmath>
#include <ostream>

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
bool asInt(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool asFloat(const std::string& s, float& v) {
    // "nan" and "inf" read as floats, but the store keeps neither (a NaN comes back as 0).
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(v);
}
bool isNonFiniteNumber(const std::string& s) {
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && !std::isfinite(d);
}
bool hasControlCharacters(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}
// The store could not take the change now (another program holds it, the
// folder cannot be written, the disk is full): the command says so and fails,
// and the file keeps what it had.
bool saved(std::ostream& err) {
    if (Prefs::commitWaiting()) return true;
    err << "nothing was saved: the settings store cannot be written now";
    const std::string why = Prefs::lastProblem();
    if (!why.empty()) err << " (" << printable(why) << ")";
    err << '\n';
    return false;
}
} // namespace

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::string& program) {
    if (args.empty()) {
        for (const auto& e : Prefs::entries())
            // One entry a line, its fields split by tabs: an entry holding a tab, a line
            // break or a terminal's control byte (written by another tool) is shown escaped.
            out << printable(e.key) << '\t' << typeName(e.type) << '\t' << printable(e.valueText()) << '\n';
        return 0;
    }
    const std::string& verb = args[0];
    if (verb == "delete" && args.size() == 2) {
        if (!Prefs::hasKey(args[1])) {
            err << "there is no saved entry " << printable(args[1]) << '\n';
            return 1;
        }
        Prefs::deleteKey(args[1]);
        return saved(err) ? 0 : 1;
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
            err << printable(value) << " is not a number the store can keep; give a finite one\n";
            return 1;
        }
        // An existing entry keeps its type; a new one takes the type its value looks like.
        Prefs::Type type = Prefs::Type::String;
        int i = 0;
        float f = 0;
        bool found = false;
        for (const auto& e : Prefs::entries())
            if (e.key == key) {
                type = e.type;
                found = true;
            }
        if (!found) type = asInt(value, i) ? Prefs::Type::Int : asFloat(value, f) ? Prefs::Type::Float : Prefs::Type::String;
        switch (type) {
        case Prefs::Type::Int:
            if (!asInt(value, i)) {
                err << printable(key) << " holds a whole number; " << printable(value) << " is not one\n";
                return 1;
            }
            Prefs::setInt(key, i);
            break;
        case Prefs::Type::Float:
            if (!asFloat(value, f)) {
                err << printable(key) << " holds a number; " << printable(value) << " is not one\n";
                return 1;
            }
            Prefs::setFloat(key, f);
            break;
        case Prefs::Type::String: Prefs::setString(key, value); break;
        }
        return saved(err) ? 0 : 1;
    }
    err << "usage: " << program << " save | save set KEY VALUE | save delete KEY\n";
    return 2;
}

} // namespace dw

#include "platform/services/Analytics.h"

namespace dw {
void printEvents(std::ostream& out, bool json) { Analytics::print(out, json); }
} // namespace dw
