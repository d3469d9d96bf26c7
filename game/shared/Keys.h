#pragma once
// Every save key of the game: one typed constant a key, with the name it has in
// the settings store, its type and what it reads while missing. Code reads and
// writes the store through these (`keys::plank.get()`, `keys::plank.add(1)`,
// `keys::health.set(1)`), never through a name of its own; the groups below are
// built from the rows and are what the resets work on (the new-game reset, and
// the hammer step of the first raft quest that clears the gameplay keys).
#include "platform/store/Prefs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// A save key of type T (int, float or text).
template <class T>
struct Key;

struct KeyName {
    std::string_view name;
    constexpr KeyName(std::string_view n = {}) : name(n) {}
    // A copy finds its key in the store afresh (and copies stay constant expressions).
    constexpr KeyName(const KeyName& o) : name(o.name) {}
    constexpr KeyName& operator=(const KeyName& o) {
        name = o.name;
        cache_ = {};
        return *this;
    }
    bool has() const { return dw::Prefs::hasKey(name, cache_); }
    void remove() const { dw::Prefs::deleteKey(name); }
    constexpr operator std::string_view() const { return name; }

protected:
    // Where the store keeps the key's value: the game reads some keys many times a frame.
    mutable dw::Prefs::KeyCache cache_{};
};

template <>
struct Key<int> : KeyName {
    int fallback = 0;
    constexpr Key(std::string_view n, int missing = 0) : KeyName{n}, fallback(missing) {}
    constexpr Key() : Key(std::string_view{}) {}
    int get() const { return dw::Prefs::getInt(name, fallback, cache_); }
    void set(int value) const { dw::Prefs::setInt(name, value); }
    // A counter's change, stopping at the ends of the 32-bit range; the new count.
    int add(int delta) const { return dw::Prefs::addInt(name, delta, fallback); }
};

template <>
struct Key<float> : KeyName {
    float fallback = 0;
    constexpr Key(std::string_view n, float missing = 0) : KeyName{n}, fallback(missing) {}
    float get() const { return dw::Prefs::getFloat(name, fallback, cache_); }
    void set(float value) const { dw::Prefs::setFloat(name, value); }
};

template <>
struct Key<std::string> : KeyName {
    std::string_view fallback;
    constexpr Key(std::string_view n, std::string_view missing = {}) : KeyName{n}, fallback(missing) {}
    std::string get() const { return dw::Prefs::getString(name, fallback); }
    void set(std::string_view value) const { dw::Prefs::setString(name, value); }
};

// The rows of several groups, one after the other.
template <class T, std::size_t... N> constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... groups) {
    std::array<T, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(groups.begin(), groups.end(), all.begin() + std::ptrdiff_t(i)), i += N), ...);
    return all;
}

namespace keys {

// --- resource counters: raw items, consumables, made by conversion
inline constexpr Key<int> plank{"plank"}, barrels{"barrels"}, crates{"crates"}, leaves{"leaves"}, bush{"bush"},
    metal{"metal"}, cloth{"cloth"}, oil{"oil"};
inline constexpr Key<int> bottle{"bottle"}, food{"food"}, medic{"medic"};
inline constexpr Key<int> wood{"wood"}, grass{"grass"}, nail{"nail"}, raftpiece{"raftpiece"}, woodenwall{"woodenwall"},
    IceBox{"IceBox"};
// --- tools and currency
inline constexpr Key<int> Hammar{"Hammar"}, Spear{"Spear"}, FishingSpear{"FishingSpear"}, Torch{"Torch"};
inline constexpr Key<int> Shells{"Shells"};
// --- the vitals (0..1)
inline constexpr Key<float> health{"health"}, hunger{"hunger"}, thirst{"thirst"};
// --- the quest ladder
inline constexpr Key<int> Quests{"Quests"}, Value{"Value"}, build{"build"}, Start{"Start"}, gameplayed{"gameplayed"};
// --- tutorial and hint flags
inline constexpr Key<int> FloorCount{"FloorCount"}, Rope1{"Rope1"}, PartB{"PartB"}, HealthLevel{"HealthLevel"},
    RaftHealthLevel{"RaftHealthLevel"}, HungerT{"HungerT"}, ThirstT{"ThirstT"}, JumT{"JumT"}, HammarT{"HammarT"},
    RaftT{"RaftT"}, speart{"speart"}, Tgameplay{"Tgameplay"};
// --- the torch places, spot 1 to 5
inline constexpr std::array<Key<int>, 5> firePlaces = {Key<int>{"Fire1"}, Key<int>{"Fire2"}, Key<int>{"Fire3"},
                                                       Key<int>{"Fire4"}, Key<int>{"Fire5"}};
// --- the application and the menu
inline constexpr Key<int> init{"init"}, sound{"sound", 1}, Language{"Language"}, StartGameMain{"StartGameMain"},
    StartGame{"StartGame"}, StartReward{"StartReward"};
inline constexpr Key<std::string> TimedRewardsTime{"TimedRewardsTime"};

// Every resource counter and tool count.
inline constexpr std::array<Key<int>, 21> counters = {
    plank, barrels, crates, leaves,    bush,       metal,  cloth,  oil,   bottle,       food, medic,
    wood,  grass,   nail,   raftpiece, woodenwall, IceBox, Hammar, Spear, FishingSpear, Torch};

// The hint flags: set once a hint has been acknowledged or its stage reached.
inline constexpr std::array<Key<int>, 8> hintFlags = {HealthLevel, RaftHealthLevel, HungerT, ThirstT,
                                                      JumT,        HammarT,         RaftT,   speart};

// The three vitals.
inline constexpr std::array<Key<float>, 3> vitals = {health, hunger, thirst};

// What the first raft quest's hammer step sets to 0: every counter and tool,
// the hint flags, the torch places, the floors placed and quest 1's rope hint.
// (It also deletes the vitals, which the vitals component writes back on its
// next frame.) "Tgameplay" stays with the kept keys: the collecting steps are
// done, and with it cleared the shark, the hunger and thirst hints and the
// introduction would wait for a second collecting chain that no panel asks for.
inline constexpr auto clearedByHammer =
    joined(counters, hintFlags, firePlaces, std::array<Key<int>, 2>{FloorCount, Rope1});

// Kept by that step: the quest ladder's keys and the application and menu keys.
inline constexpr std::array<KeyName, 4> questLadder = {Start, Quests, Value, build};
inline constexpr std::array<KeyName, 9> appAndMenu = {
    Language, Shells, sound, init, StartGameMain, StartGame, StartReward, gameplayed, TimedRewardsTime};

// What a new game keeps of the old one; it deletes every other key.
inline constexpr std::array<Key<int>, 2> keptByNewGame = {Language, Shells};

} // namespace keys
} // namespace game
