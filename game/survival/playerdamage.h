#pragma once
// The underwater volume. When the player drops into it the view goes under
// water (the underwater tint, bubbles, a blue fog of density 0.03, a splash);
// when the player climbs out the view clears (drops on the screen for 2 s, the
// grey fog of 0.002, the emerge sound). Every frame it keeps the weapon
// buttons usable only on the raft with no hook out, and hurts the player while
// `damage` is set (never while the clock is stopped).
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace dw {
class AudioSource;
class Button;
class Collider;
} // namespace dw

namespace game {

// The fog above and under water.
inline constexpr dw::Color kNormalFog{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr dw::Color kUnderwaterFog{0.22f, 0.65f, 0.77f, 0.5f};
inline constexpr float kNormalFogDensity = 0.002f;
inline constexpr float kUnderwaterFogDensity = 0.03f;

class playerdamage : public dw::Component {
    DW_OPERATIONS(playerdamage, DW_OP(off))
public:
    static constexpr float damagePerFrame = 0.1f;
    static constexpr float dropsSeconds = 2;

    bool damage = false;
    dw::AudioClipPtr watersplash, wateremergeout;
    dw::Ref<dw::AudioSource> audio;
    dw::Color normalcolor, underwatercolor;
    dw::Ref<dw::GameObject> UnderwaterEffect;
    dw::Ref<dw::GameObject> OriginalEffect1, OriginalEffect2; // the normal effects of 32- and 64-bit ARM devices
    dw::Ref<dw::GameObject> bubbles;
    dw::Ref<dw::GameObject> dropsonscreen;
    std::vector<dw::Ref<dw::Button>> WeaponsBtn;

    void awake() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override;
    void onTriggerExit(dw::Collider& other) override;

    // Hides the drops on the screen.
    void off();

private:
    void setWeapons(bool usable);
    // The normal effect an ARM device hides under water, or null elsewhere.
    dw::GameObject* armEffect() const;
};

// A contact zone under water that turns the fog blue (the underwater volume
// turns it back when the player climbs out).
class foggenerator : public dw::Component {
    DW_COMPONENT(foggenerator)
public:
    dw::Color normalcolor, underwatercolor;
    void awake() override;
    void onCollisionEnter(const dw::Contact& contact) override;
};

} // namespace game
