#pragma once
// What one subsystem asks of another, as small interfaces. A component that
// offers one derives from it and registers itself in Instances.h; a caller
// asks through the free functions below, which do nothing while the scene
// holds no such component (the ad component before the menu made it, say).
#include "game/shared/Instances.h"
#include "platform/core/GameObject.h"

#include <string>
#include <string_view>

namespace game {

// The ad component (HomeScreen).
class AdsLink {
public:
    virtual ~AdsLink() = default;
    // 0 interstitial, 2 rewarded video, 3 toggles the medium rectangle; any other value does nothing.
    virtual void ShowAd(int adType) = 0;
    virtual void ShowRecBanner() = 0;
    virtual void HideRecBanner() = 0;
    // A rewarded video is loaded and would show now.
    virtual bool rewardedVideoReady() const = 0;
};

// The vitals (PlayerHealth).
class VitalsLink {
public:
    enum class Bar { Health, Hunger, Thirst };
    virtual ~VitalsLink() = default;
    // Sets one bar's fill at once (the store follows on the next frame).
    virtual void setBar(Bar bar, float fill) = 0;
    // Hides the first-refill help panel.
    virtual void hideRefillHelp() = 0;
    virtual void TakeDamage(float amount) = 0;
    // The run has failed in this scene (the failure screen is up).
    virtual bool runOver() const = 0;
};

// The inventory (MenuInventory).
class InventoryLink {
public:
    virtual ~InventoryLink() = default;
    // The play screen's canvas, or null.
    virtual dw::GameObject* mainCanvasObject() const = 0;
    // The pause menu is on screen.
    virtual bool pauseMenuShown() const = 0;
};

// The player zone (checkingplayer): the player has left the zone since entering it.
class PlayerZoneLink {
public:
    virtual ~PlayerZoneLink() = default;
    virtual bool readPlayerIN() const = 0; // its `playerIN`
};

// The debris spawner (objectspawn).
class SpawnerLink {
public:
    virtual ~SpawnerLink() = default;
    // The "an ad might appear" notice of the gameplay screen, or null.
    virtual dw::GameObject* adNotice() const = 0;
};

// The rewarded-video receiver (WatchVideoBehaviour).
class RewardVideoLink {
public:
    virtual ~RewardVideoLink() = default;
    // The reward name of the last watch-video request ("wood", "metal", ...).
    virtual const std::string& rewardName() const = 0;
};

// The timed-reward box (RewardTimer).
class RewardBoxLink {
public:
    virtual ~RewardBoxLink() = default;
    // The claim button can be used now.
    virtual bool claimable() const = 0;
};

namespace ads {
inline void ShowAd(int adType) {
    if (auto* a = instances::link<AdsLink>(instances::HomeScreen)) a->ShowAd(adType);
}
inline void ShowRecBanner() {
    if (auto* a = instances::link<AdsLink>(instances::HomeScreen)) a->ShowRecBanner();
}
inline void HideRecBanner() {
    if (auto* a = instances::link<AdsLink>(instances::HomeScreen)) a->HideRecBanner();
}
// False too while there is no ad component: then no video can come either.
inline bool rewardedVideoReady() {
    auto* a = instances::link<AdsLink>(instances::HomeScreen);
    return a && a->rewardedVideoReady();
}
} // namespace ads

inline VitalsLink* vitalsLink() { return instances::link<VitalsLink>(instances::PlayerHealth); }
inline InventoryLink* inventoryLink() { return instances::link<InventoryLink>(instances::MenuInventory); }
inline SpawnerLink* spawnerLink() { return instances::link<SpawnerLink>(instances::objectspawn); }
inline PlayerZoneLink* playerZoneLink() { return instances::link<PlayerZoneLink>(instances::checkingplayer); }
inline RewardVideoLink* rewardVideoLink() { return instances::link<RewardVideoLink>(instances::WatchVideoBehaviour); }

// Calls an operation of the first live component of a class, by name; nothing
// while the scene has none. For the few calls across subsystems that need no
// answer (the shark told to swim away after a build).
bool callFirst(std::string_view componentClass, std::string_view operation);

} // namespace game
