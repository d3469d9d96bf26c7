/*
 * Steps through the intro pages on the game clock until StartGame becomes 1, which ends the story
 * for good and hides its root panel.
 */
#include "game/state/Story.h"

#include "game/shared/Flags.h"
#include "game/shared/Keys.h"
#include "game/state/fadescript.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

namespace game {

void Story::awake() {
    if (keys::StartGame.get() != 1) value = 0;
}

void Story::update() {
    if (keys::StartGame.get() != 1 && flags::showstory == 1) {
        timer += dw::Time::deltaTime();
        if (timer > 4.0f) switchSlides();
    }
    if (keys::StartGame.get() == 1)
        if (auto* root = Storymain.get()) root->setActive(false);
    // With three pages, the third switch makes value 3: no page matches it, and the story is
    // marked as finished here. The root panel goes on the next update.
    if (value >= int(StoryOb.size())) keys::StartGame.set(1);
}

void Story::switchSlides() {
    if (keys::StartGame.get() == 1) return;
    ++value;
    if (auto* fade = dw::Objects::findComponent<fadescript>()) fade->Fade();
    for (size_t i = 0; i < StoryOb.size(); ++i)
        if (auto* page = StoryOb[i].get()) page->setActive(int(i) == value);
    timer = 0;
}

} // namespace game
