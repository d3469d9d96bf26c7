// The language screen of the first visit: one button per language, each in
// its own tongue; the chosen one is framed and ticked. Select reports the
// choice and closes the screen.
#include "game/i18n/Localization.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/state/MainMenu.h"
#include "game/state/PanelOffwhileopen.h"

namespace game {

using namespace ui;
using dw::Anchor;

namespace {
// In language-index order, each written as its speakers write it.
constexpr const char* kLanguageNames[8] = {"English", "中文", "Bahasa Indonesia", "Português",
                                           "Русский", "ไทย",  "Türkçe",           "Tiếng Việt"};

} // namespace

void buildLanguageScreen(MenuScene& scene) {
    Localization& loc = *scene.localization;

    auto& screen = fill("languagescreen", *scene.dialogCanvas);
    image(screen, nullptr, dw::Color(0.02f, 0.1f, 0.2f, 0.85f));
    screen.setActive(false);
    scene.mainMenu->languagescreen = &screen;
    auto& c = node("card", screen, at(Anchor::Center, 0, 0, 960, 580));
    image(c, card(960, 580));
    loc.Languagetext =
        &label("Languagetext", c, at(Anchor::Top, 0, 20, 700, 70), "Languages", textStyle(52, true, kGold));
    loc.selectlanguage =
        &label("selectlanguage", c, at(Anchor::Top, 0, 92, 800, 50), "Select your language", textStyle(30, false));

    for (int i = 0; i < 8; ++i) {
        float x = -330 + float(i % 4) * 220, y = -40 + float(i / 4) * 120;
        auto& b =
            button("lang" + std::to_string(i), c, at(Anchor::Center, x, y, 200, 88), toneButton(Tone::Blue, 200, 88));
        // The frame goes under the name, so the name stays readable.
        auto& chosen = node("selected", b.gameObject(), at(Anchor::Center, 0, 0, 212, 100));
        image(chosen, frame(212, 100)).raycastTarget = false;
        loc.languageselector.push_back(&chosen);
        caption(b.gameObject(), kLanguageNames[i], textStyle(28, true));
        auto& tick = node("tick", b.gameObject(), at(Anchor::TopRight, 12, -12, 36, 36));
        image(tick, art::icon(art::Icon::Check, 64)).raycastTarget = false;
        loc.bgselectorloading.push_back(&tick);
        addClick(scene, b, loc.gameObject(), "LanguageSwitch", i);
    }

    auto& select = button("selectbtn", c, at(Anchor::Bottom, 0, -30, 280, 80), toneButton(Tone::Green, 280, 80));
    loc.selectbtn = &caption(select.gameObject(), "Select", textStyle(34, true));
    select.gameObject().addComponent<PanelOffwhileopen>().off = {&screen};
    select.addClick(loc.gameObject(), "AnalyticsLanguageEvents");
    addClick(scene, select, select.gameObject(), "paneloff");
}

} // namespace game
