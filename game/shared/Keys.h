#pragma once
// Every save key of the game, by the name it has in the settings store, grouped
// as the store's table groups them. Code reads and writes the store with these
// names; the groups are what the resets work on (the new-game reset, and the
// hammer step of the first raft quest that clears the gameplay keys).
#include <array>
#include <string_view>

namespace game::keys {

// --- resource counters: raw items, consumables, made by conversion
inline constexpr std::string_view plank = "plank", barrels = "barrels", crates = "crates", leaves = "leaves",
                                  bush = "bush", metal = "metal", cloth = "cloth", oil = "oil";
inline constexpr std::string_view bottle = "bottle", food = "food", medic = "medic";
inline constexpr std::string_view wood = "wood", grass = "grass", nail = "nail", raftpiece = "raftpiece",
                                  woodenwall = "woodenwall", IceBox = "IceBox";
// --- tools and currency
inline constexpr std::string_view Hammar = "Hammar", Spear = "Spear", FishingSpear = "FishingSpear", Torch = "Torch";
inline constexpr std::string_view Shells = "Shells";
// --- the vitals (floats, 0..1)
inline constexpr std::string_view health = "health", hunger = "hunger", thirst = "thirst";
// --- the quest ladder
inline constexpr std::string_view Quests = "Quests", Value = "Value", build = "build", Start = "Start",
                                  gameplayed = "gameplayed";
// --- tutorial and hint flags
inline constexpr std::string_view FloorCount = "FloorCount", Rope1 = "Rope1", HealthLevel = "HealthLevel",
                                  RaftHealthLevel = "RaftHealthLevel", HungerT = "HungerT", ThirstT = "ThirstT",
                                  JumT = "JumT", HammarT = "HammarT", RaftT = "RaftT", speart = "speart",
                                  Tgameplay = "Tgameplay";
// --- the torch places, spot 1 to 5
inline constexpr std::array<std::string_view, 5> firePlaces = {"Fire1", "Fire2", "Fire3", "Fire4", "Fire5"};
// --- the application and the menu
inline constexpr std::string_view init = "init", sound = "sound", Language = "Language",
                                  StartGameMain = "StartGameMain", StartGame = "StartGame", StartReward = "StartReward",
                                  TimedRewardsTime = "TimedRewardsTime";

// Every resource counter and tool count.
inline constexpr std::array<std::string_view, 21> counters = {
    plank, barrels, crates, leaves,    bush,       metal,  cloth,  oil,   bottle,       food, medic,
    wood,  grass,   nail,   raftpiece, woodenwall, IceBox, Hammar, Spear, FishingSpear, Torch};

// The tutorial and hint flags that the first raft quest's hammer step clears.
inline constexpr std::array<std::string_view, 9> tutorialFlags = {HealthLevel, RaftHealthLevel, HungerT, ThirstT,  JumT,
                                                                  HammarT,     RaftT,           speart,  Tgameplay};

// Kept by that step: the quest ladder's keys and the application and menu keys.
inline constexpr std::array<std::string_view, 4> questLadder = {Start, Quests, Value, build};
inline constexpr std::array<std::string_view, 9> appAndMenu = {
    Language, Shells, sound, init, StartGameMain, StartGame, StartReward, gameplayed, TimedRewardsTime};

} // namespace game::keys
