#include "platform/app/SaveCommand.h"

#include <charconv>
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
bool asInt(const std::string& s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
bool asFloat(const std::string& s, float& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
} // namespace

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        for (const auto& e : Prefs::entries()) out << e.key << '\t' << typeName(e.type) << '\t' << e.valueText() << '\n';
        return 0;
    }
    const std::string& verb = args[0];
    if (verb == "delete" && args.size() == 2) {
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
    err << "usage: driftwood save | save set KEY VALUE | save delete KEY\n";
    return 2;
}

} // namespace dw

#include "platform/services/Analytics.h"

namespace dw {
void printEvents(std::ostream& out) { Analytics::print(out); }
} // namespace dw
