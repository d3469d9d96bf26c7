/*
 * Lets the scenario commands read and steer the running game through plain values, without
 * handling the store, device, input or UI classes themselves. Lookups return an empty optional
 * when the thing asked for does not exist, and actions that can go wrong return an error text that
 * is empty on success. Counts of events and plays take a starting position, which the caller notes
 * beforehand through the matching size function. The state hash and the JSON dump both walk the
 * stored keys and the active objects that are not destroyed.
 */
#include "platform/app/ScenarioProbes.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"

namespace dw::probes {

namespace {
// The whole text has to be used up: "12" parses, while "12abc" stops at the a and is refused.
// Empty text, a leading space and a number too large for T fail as well.
template <class T>
bool parseAll(const std::string& s, T& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
// Walks up through the parents and puts each name in front, giving a path from the root such as
// a/b/c.
std::string pathOf(const GameObject& o) {
    std::string p = o.name();
    for (const GameObject* q = o.parent(); q; q = q->parent()) p = q->name() + "/" + p;
    return p;
}
} // namespace

std::optional<KeyValue> keyValue(const std::string& key) {
    if (!Prefs::hasKey(key)) return std::nullopt;
    for (const auto& e : Prefs::entries()) {
        if (e.key != key) continue;
        KeyValue kv;
        switch (e.type) {
        case Prefs::Type::Int: kv.isNumber = true, kv.number = e.intValue; break;
        case Prefs::Type::Float: kv.isNumber = true, kv.number = e.floatValue; break;
        case Prefs::Type::String: kv.isNumber = false; break;
        }
        // Numbers get a written form here as well, so a caller can compare any key as text.
        kv.text = e.type == Prefs::Type::String ? e.stringValue : e.valueText();
        return kv;
    }
    return std::nullopt;
}

// An empty result means the key was written. Each value is parsed before the store is touched, so
// a refused one leaves the old value in place.
std::string setKey(const std::string& type, const std::string& key, const std::string& value) {
    if (type == "int") {
        int v = 0;
        if (!parseAll(value, v)) return "set int needs a whole number, not " + value;
        Prefs::setInt(key, v);
    } else if (type == "float") {
        float v = 0;
        // from_chars accepts "inf" and "nan" as floats, so the finite check is what keeps them out
        // of the store.
        if (!parseAll(value, v) || !std::isfinite(v)) return "set float needs a number, not " + value;
        Prefs::setFloat(key, v);
    } else if (type == "string") {
        Prefs::setString(key, value);
    } else {
        return "set needs int, float or string, not " + type;
    }
    return {};
}

void deleteKey(const std::string& key) { Prefs::deleteKey(key); }
void clearStore() { Prefs::deleteAll(); }

void setNetwork(bool on) { Device::setTestNetwork(on); }
void setMemory(int mb) { Device::setTestMemoryMB(mb); }
void setCpu(const std::string& type, bool is64) { Device::setTestProcessor(type, is64); }

std::size_t eventCount() { return Analytics::recorded().size(); }

// A start at or past the end of the record gives 0.
long eventsNamed(const std::string& sdk, const std::string& name, std::size_t since) {
    const auto all = Analytics::recorded();
    long n = 0;
    for (std::size_t i = since; i < all.size(); ++i)
        if (all[i].sdk == sdk && all[i].name == name) ++n;
    return n;
}

bool audioPaused() { return Audio::silent(); }
std::size_t playCount() { return Audio::history().size(); }
long playedSince(const std::string& clip, std::size_t since) {
    const auto& h = Audio::history();
    long n = 0;
    for (std::size_t i = since; i < h.size(); ++i)
        if (h[i].clip == clip && !h[i].suppressed) ++n;
    return n;
}

// The object's own label wins; only without one is a label among its children used.
std::optional<std::string> labelText(GameObject& o) {
    if (auto* l = o.getComponent<Label>()) return l->text;
    if (auto* l = o.getComponentInChildren<Label>(true)) return l->text;
    return std::nullopt;
}

std::optional<bool> interactable(GameObject& o) {
    if (auto* b = o.getComponent<Button>()) return b->isInteractable();
    return std::nullopt;
}

std::optional<double> fillAmount(GameObject& o) {
    if (auto* i = o.getComponent<Image>()) return i->fillAmount;
    return std::nullopt;
}

std::string press(GameObject& o, const std::string& how) {
    auto* b = o.getComponent<Button>();
    if (!b) return o.name() + " has no button";
    // This counts as success, so the script goes on although nothing was pressed. An object
    // without a button is reported even while an ad covers the screen.
    if (Input::coveredAll()) return {}; // under a full-screen ad no finger reaches the game
    if (how == "click") {
        b->click(); // does nothing (but log) when a player could not press it
        return {};
    }
    // Down and up go through the input, at the button's centre, as a finger would.
    auto* r = o.getComponent<UIRect>();
    if (!r) return o.name() + " has no place on the screen";
    Vec2 at = r->canvasRect().center();
    if (how == "down") Input::injectPointerDown(at);
    else Input::injectPointerUp(at);
    return {};
}

void pointer(World&, const std::string& phase, Vec2 p) {
    if (phase == "down") Input::injectPointerDown(p);
    else if (phase == "move") Input::injectPointerMove(p);
    else Input::injectPointerUp(p);
}

void key(const std::string& name, bool down) { Input::injectKey(name, down); }

// Keys and objects are mixed in the order the store and the world list them, so the same content
// in another order gives another hash.
std::string stateHash(const World& w) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    auto mix = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        // Marks the end of each string; without it "ab" then "c" would hash the same as "a" then
        // "bc". The byte 0xff does not occur in UTF-8 text.
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    for (const auto& e : Prefs::entries()) {
        if (e.key == "TimedRewardsTime") continue; // wall-clock time, not the game's
        mix(e.key);
        mix(e.valueText());
    }
    char buf[96];
    for (const auto& o : w.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        mix(pathOf(*o));
        Vec3 p = o->transform().position();
        // Three decimals hide tiny float differences: 1.00001 and 1.00002 both become 1.000.
        std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f", double(p.x), double(p.y), double(p.z));
        mix(buf);
    }
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string dumpState(const World& w, std::size_t logStart, std::size_t eventStart) {
    // Each part is built on its own: references into an ordered JSON object do
    // not survive adding the next member.
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& e : Prefs::entries()) {
        switch (e.type) {
        case Prefs::Type::Int: keys[e.key] = e.intValue; break;
        case Prefs::Type::Float: keys[e.key] = e.floatValue; break;
        case Prefs::Type::String: keys[e.key] = e.stringValue; break;
        }
    }
    nlohmann::ordered_json active = nlohmann::ordered_json::array();
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (const auto& o : w.objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        std::string path = pathOf(*o);
        active.push_back(path);
        // Labels are keyed by path, so of several objects sharing a path only the last one's text
        // is kept, while the active list has an entry for each.
        if (auto* l = o->getComponent<Label>()) labels[path] = l->text;
    }
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    const auto rec = Analytics::recorded();
    for (std::size_t i = eventStart; i < rec.size(); ++i) events.push_back({{"sdk", rec[i].sdk}, {"name", rec[i].name}});
    nlohmann::ordered_json logs = nlohmann::ordered_json::array();
    const auto& lines = Log::lines();
    for (std::size_t i = logStart > Log::dropped() ? logStart - Log::dropped() : 0; i < lines.size(); ++i)
        logs.push_back(lines[i]);
    nlohmann::ordered_json j;
    j["keys"] = std::move(keys);
    j["active"] = std::move(active);
    j["labels"] = std::move(labels);
    j["events"] = std::move(events);
    j["log"] = std::move(logs);
    j["timescale"] = w.timeScale();
    j["scene"] = w.activeSceneIndex();
    // Bytes that are not valid UTF-8 are replaced, where the library's default handling would
    // throw and lose the dump.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace dw::probes
