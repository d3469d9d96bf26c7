#pragma once
// What the scenario runner reads and pokes in the other engine modules: the
// store, the device's test values, the event record, the UI and the input.
#include <optional>
#include <string>

#include "platform/core/World.h"

namespace dw::probes {

struct KeyValue {
    bool isNumber = false;
    double number = 0;
    std::string text; // the value as text (for strings, the string itself)
};
std::optional<KeyValue> keyValue(const std::string& key);
std::string setKey(const std::string& type, const std::string& key, const std::string& value); // "" or an error
void deleteKey(const std::string& key);
void clearStore();

void setNetwork(bool on);
void setMemory(int mb);
void setCpu(const std::string& type, bool is64);

std::size_t eventCount();
long eventsNamed(const std::string& sdk, const std::string& name, std::size_t since);

bool audioPaused();
std::size_t playCount();
long playedSince(const std::string& clip, std::size_t since); // heard, not suppressed

std::optional<std::string> labelText(GameObject& o);
std::optional<bool> interactable(GameObject& o);
std::optional<double> fillAmount(GameObject& o);
// "click", "down" or "up" on a button, as a player would; "" or an error (no button).
std::string press(GameObject& o, const std::string& how);
void pointer(World& w, const std::string& phase, Vec2 canvasPos); // "down", "move", "up"
void key(const std::string& name, bool down);

// A hash of what a seeded run ends with: every save key, and the path and position
// (to a millimetre) of every active object. The same inputs and seed give the same hash.
std::string stateHash(const World& w);

std::string dumpState(const World& w, std::size_t logStart, std::size_t eventStart);

} // namespace dw::probes
