// The intro story: six pages, each a picture with its captions. Spoken lines
// sit in a bubble at the top, the telling in a band along the bottom.
#include "game/i18n/LocalizeStory.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/MenuHelpers.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/state/Story.h"
#include "game/state/Tutorial.h"

namespace game {

using namespace menu;
using namespace ui;
using dw::Anchor;

namespace {

// Builds the intro story as a stack of full-size pages under one root on storyCanvas. The pages
// are made first and kept in Story, then the captions are hung on them with English text, and a
// pointer to each caption's label goes into LocalizeStory. Spoken lines and narration have a
// helper each, while the scream and the boom are bare labels. The scene's world, storyTexts and
// storyCanvas must be set beforehand.
dw::Label* spoken(dw::GameObject& page, const char* name, const char* english, float x, float y, float width) {
    // One width sizes both the node and the bubble drawn for it, so a longer line needs just a
    // larger width, as with the 960 on the fifth page.
    auto& bubble = node(name, page, at(Anchor::Top, x, y, width, 92));
    image(bubble, speechBubble(int(width), 92)).raycastTarget = false;
    auto& l = caption(bubble, english, textStyle(30, true, kDarkInk));
    return &l;
}

dw::Label* told(dw::GameObject& page, const char* name, const char* english) {
    auto& band = node(name, page, at(Anchor::Bottom, 0, -24, 1160, 140));
    // The band covers much of the page's lower edge, so it is taken out of touch handling.
    image(band, darkBand(1160, 140)).raycastTarget = false;
    return &caption(band, english, textStyle(30, false, kSoftWhite));
}
} // namespace

void buildStory(MenuScene& scene) {
    dw::World& w = *scene.world;
    LocalizeStory& t = *scene.storyTexts;

    auto& storyObject = w.createObject("Story");
    auto& story = storyObject.addComponent<Story>();
    scene.story = &story;
    auto& root = fill("Storymain", *scene.storyCanvas);
    image(root, nullptr, dw::Color::black());
    root.addComponent<Tutorial>();
    story.Storymain = &root;

    // The captions below use pages 0 to 5, so kStoryPages must not fall under six.
    for (int i = 0; i < art::kStoryPages; ++i) {
        auto& page = fill("StoryOb" + std::to_string(i), root);
        // A dark page until its picture is painted (there is nothing to paint on headless).
        image(page, nullptr, dw::Color(0.05f, 0.07f, 0.12f, 1)).raycastTarget = false;
        page.addComponent<StoryPicture>().page = i;
        // Page 0 starts active and the rest hidden; otherwise the pages, all filling the same
        // root, would cover one another.
        page.setActive(i == 0);
        story.StoryOb.push_back(&page);
    }
    // The index is not checked, so it must name a page the loop has already added.
    auto page = [&](int i) -> dw::GameObject& { return *story.StoryOb[size_t(i)].get(); };

    t.story1a = spoken(page(0), "story1a", "happy birthday tooo youuuu", -200, 150, 560);
    t.story1b = told(page(0), "story1b",
                     "a beautiful 17 years old girl was travelling somewhere in carribbean sea while celebrating her "
                     "birthday with family");
    t.story2a = spoken(page(1), "story2a", "let me check from top floor ", 260, 190, 560);
    t.story2b = told(page(1), "story2b",
                     "suddenly a storm came and ship went out of control seems like the ship was going to collide "
                     "with that rock");
    t.story3a = spoken(page(2), "story3a", "i cant see anything ( in a hurry )", -260, 60, 620);
    t.story3b = told(page(2), "story3b",
                     "ship was not in control and the girl was trying to understand the situation but everything "
                     "went in a sudden.");
    TextStyle scream = textStyle(72, true, dw::Color(1, 0.85f, 0.3f, 1));
    t.story4a = &label("story4a", page(3), at(Anchor::Top, -300, 40, 520, 110), "Aaaaaarghh!", scream);
    t.story4b = spoken(page(3), "story4b", "I'm so scared", 300, 60, 420);
    t.story4c = told(page(3), "story4c",
                     "no one ever thought that it could happen everyone thought that it was the last moment of thier "
                     "life and things went in chaos");
    t.story5a =
        spoken(page(4), "story5a", "someone please do something we are gonna collide with the rock", 0, 40, 960);
    TextStyle boom = textStyle(160, true, dw::Color(0.32f, 0.05f, 0.02f, 1));
    // The sixth page has this single caption, in the middle and without a bubble or band.
    t.story6a = &label("story6a", page(5), at(Anchor::Center, 0, 0, 900, 260), "Boom", boom);
}

} // namespace game
