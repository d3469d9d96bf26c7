// The introduction of a first game: a page of what the controls do, over an
// overlay that keeps the raft out of reach until the player goes on; the
// tutorial pages' localizer; and the tips that take turns on the HUD.
#include "game/i18n/LocalizationTutorial.h"
#include "game/i18n/TutorialTexts.h"
#include "game/quests/TutorialAI.h"
#include "game/scenes/TutorialSceneBuilders.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <array>
#include <string>

namespace game::tutorial {

using namespace ui;

namespace {

// The four pictures of the page (the joystick, the throw button, the pause
// button, the quest map), each with one caption per language; the localizer
// shows the player's.
void pictures(LocalizationTutorial& t, dw::GameObject& page) {
    const std::array<const char*, 4> kinds{"leaves", "rope", "crates", "raftpiece"};
    const std::array<std::size_t, 4> lines{0, 1, 3, 4};
    std::array<std::vector<dw::Ref<dw::GameObject>>*, 4> lists{&t.Inventory1T, &t.Inventory2T, &t.Inventory3T,
                                                               &t.Inventory4T};
    for (std::size_t p = 0; p < 4; ++p) {
        const float x = 30 + float(p) * 215;
        dw::GameObject& card =
            panel("Inventory" + std::to_string(p + 1) + "T", page, rect(x, 248, 200, 140), slate, false).gameObject();
        icon("picture", card, rect(70, 8, 60, 60), kinds[p]);
        for (int lang = 0; lang < 8; ++lang) {
            auto& l =
                label("caption" + std::to_string(lang), card, rect(6, 70, 188, 66),
                      std::string(tutorialtexts::Description[lines[p]][std::size_t(lang)]), textStyle(18, false, cream));
            l.wrap = true;
            lists[p]->emplace_back(&l.gameObject());
        }
    }
}

} // namespace

void buildIntro(Build& b) {
    dw::World& w = b.world;
    dw::GameObject& host = w.createObject("TutorialAI");
    host.addComponent<dw::AudioSource>();
    auto& ai = host.addComponent<TutorialAI>();
    ai.btnsound = dw::Audio::clip("click");

    // The tips along the bottom of the HUD, one at a time, just above the banner
    // (made before the introduction, so its cover dims them).
    auto& tips = host.addComponent<TipsShown>();
    const std::array<dw::Ref<dw::Label>*, 5> tipLabels{&tips.tip1, &tips.tip2, &tips.tip3, &tips.tip4, &tips.tip5};
    for (std::size_t i = 0; i < 5; ++i) {
        auto& l = label("tip" + std::to_string(i + 1), *b.hud, rect(340, kTipsTop, 600, kTipsHeight),
                        std::string(tutorialtexts::Tips[i][0]), textStyle(22, dw::Label::HAlign::Center, dim));
        *tipLabels[i] = &l;
        tips.TipsText.emplace_back(&l);
        l.gameObject().setActive(i == 0);
    }

    dw::GameObject& block = panel("raftBlock", *b.hud, rect(0, 0, 1280, 720), dw::Color(0, 0, 0, 0.55f)).gameObject();
    // Between the bars along the top and the banner along the bottom.
    dw::GameObject& page = dialog("NewTutorial", *b.hud, 900, 464, "", -1, 136);
    ai.raftBlock = &block;
    ai.NewTutorial = &page;

    auto& texts = host.addComponent<LocalizationTutorial>();
    auto& heading =
        label("Attention", page, rect(20, 10, 860, 52), "Attention", textStyle(40, dw::Label::HAlign::Center, sand));
    heading.bold = true;
    texts.Attention.emplace_back(&heading);
    const std::array<dw::Ref<dw::Label>*, 12> lines{
        &texts.Descriptiont1, &texts.Descriptiont2,  &texts.Descriptiont3,  &texts.Descriptiont4,
        &texts.Descriptiont5, &texts.Descriptiont6,  &texts.Descriptiont7,  &texts.Descriptiont8,
        &texts.Descriptiont9, &texts.Descriptiont10, &texts.Descriptiont11, &texts.Descriptiont12};
    // Six lines on the page: the controls and the raft; the others come with their hints.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string name = "Descriptiont" + std::to_string(i + 1);
        // The hunger, thirst and jump lines are the vitals' own hints.
        if (i >= 9) {
            const char* hintName = i == 9 ? "HungerT/text" : i == 10 ? "ThirstT/text" : "JumpT/text";
            if (dw::GameObject* o = w.findIncludingInactive(hintName)) {
                *lines[i] = o->getComponent<dw::Label>();
                continue;
            }
        }
        const bool onPage = i >= 5 && i <= 8;
        dw::GameObject* parent = &page;
        const float y = onPage ? 66 + float(i - 5) * 44 : 0;
        auto& l = label(name, *parent, rect(30, y, 840, 42), std::string(tutorialtexts::Description[i][0]),
                        textStyle(24, dw::Label::HAlign::Left, cream));
        l.gameObject().setActive(onPage);
        *lines[i] = &l;
    }
    pictures(texts, page);
    for (const char* title : {"HungerT/title", "ThirstT/title", "JumpT/title", "UseAbblePanel/title"})
        if (dw::GameObject* o = w.findIncludingInactive(title))
            texts.Attention.emplace_back(o->getComponent<dw::Label>());
    dw::Button& go = flatButton("Next", page, rect(330, 398, 240, 56), sand, "Continue", 32);
    if (auto* caption = go.gameObject().child("text")) texts.Next.emplace_back(caption->getComponent<dw::Label>());
    go.addClick(host, "NewTutorial_Continue");
    go.addClick(host, "nextT");
}

} // namespace game::tutorial
