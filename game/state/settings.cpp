/*
 * Flips the stored sound switch, keeping the button's picture and the audio pause in step with it,
 * and hands the privacy page's address to the device.
 */
#include "game/state/settings.h"

#include "game/shared/Keys.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"

// The build passes the DW_PRIVACY_POLICY_URL cache variable; this default is
// the same as the cache variable's.
#ifndef DW_PRIVACY_POLICY_URL
#define DW_PRIVACY_POLICY_URL "https://driftwood.example/privacy"
#endif

namespace game {

namespace {
void showSprite(const dw::Ref<dw::Image>& image, const dw::SpritePtr& sprite) {
    if (auto* i = image.get()) i->sprite = sprite;
}
} // namespace

const char* settings::privacyPolicyUrl() { return DW_PRIVACY_POLICY_URL; }

void settings::awake() {
    // Only the off picture is set here; otherwise the image keeps the sprite it already has.
    if (keys::sound.get() == 0) showSprite(soundImage, soundSpriteOff);
}

void settings::toggleSound() {
    // Any stored value but 1 takes the other branch, so a press then switches sound on.
    if (keys::sound.get() == 1) {
        showSprite(soundImage, soundSpriteOff);
        keys::sound.set(0);
        dw::Audio::setPaused(true);
    } else {
        showSprite(soundImage, soundSpriteOn);
        keys::sound.set(1);
        dw::Audio::setPaused(false);
    }
}

void settings::privacyPolicy() { dw::Device::openUrl(privacyPolicyUrl()); }

} // namespace game
