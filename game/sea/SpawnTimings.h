#pragma once
// When the spawner's repeating calls first run and how often they repeat, in
// seconds of game time: one row per kind of call. The quests' schedule starts
// the debris kinds with their own timings; a collecting chain starts each next
// spawner as soon as the last kind is caught.
namespace game::spawntimes {

struct Repeat {
    float first; // the first call, this long after the start
    float every; // then once each period
};

// The debris of the quests' schedule, one kind each.
inline constexpr Repeat leaf{1, 3};
inline constexpr Repeat bushes{2, 6};
inline constexpr Repeat crate{1, 5};
inline constexpr Repeat wood{1, 6};
inline constexpr Repeat barrel{1, 5};
inline constexpr Repeat metal{1, 5};
inline constexpr Repeat cloth{1, 6};
// Ice boxes, from the start of play on.
inline constexpr Repeat iceBox{6, 14};
// The quest scripts the schedule starts (the quests' checks, the hammer button).
inline constexpr Repeat questScript{1, 5};
// The first quest's test spawners, all six together.
inline constexpr Repeat questOneTesting{2, 2};
// The next spawner of a collecting chain (the tutorial's, the first quest's).
inline constexpr Repeat nextInChain{1, 3};
// Food cans and water bottles while hunger or thirst is low.
inline constexpr Repeat refill{1, 3};

} // namespace game::spawntimes

// The one-shot waits between the steps of the collecting tutorial and of the
// building quests, in seconds of game time.
namespace game::steptimes {

// A caught kind's panel animation follows the catch (the second chain's plank
// and metal a little later); the step's tick follows the animation.
inline constexpr float cheer = 2;
inline constexpr float lateCheer = 3;
inline constexpr float tick = 1;
inline constexpr float metalTick = 0.25f;
inline constexpr float secondMetalTick = 0.75f;
// The bushes' spawner starts after the leaf's cheer, the crates' after the bushes' tick.
inline constexpr float bushesAfterLeaf = 3;
inline constexpr float cratesAfterBushes = 2;
// The hammer panels of the first raft.
inline constexpr float step11Panel = 1;
inline constexpr float hammerMessage = 3;
// Building a piece: it stands after the hammer's swing; then the building
// panel shows, the piece's sprite animates and the sprite settles.
inline constexpr float pieceAfterHammer = 2;
inline constexpr float buildingPanel = 2;
inline constexpr float pieceSprite = 1;
inline constexpr float spriteSettle = 2;

} // namespace game::steptimes
