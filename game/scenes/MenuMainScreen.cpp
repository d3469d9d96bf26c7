// The main menu screen: start, continue and quit on the left, the shell packs
// on the right, the counters, the sound switch, the privacy page and the
// watch-video button along the top. The raft shows through the middle.
#include "game/i18n/Localization.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/state/MainMenu.h"
#include "game/state/settings.h"

namespace game {

using namespace ui;
using dw::Anchor;

namespace {

// Builds the main menu on menuCanvas from fixed positions and hands what it makes to the objects
// that need it later. Translatable captions are appended to lists in Localization, the counters
// and the continue button go to MainMenu, and the sound button's image goes to settings. Clicks
// are bound by operation name to the logic object or to the settings object. The scene's logic,
// mainMenu, localization, sound and menuCanvas must be set before buildMainMenuScreen runs, since
// it dereferences them unchecked.
TextStyle big(float size, bool bold = true) {
    TextStyle s;
    s.size = size;
    s.bold = bold;
    return s;
}

// Appends the caption to the given Localization list and returns the button with no click bound,
// so the caller must bind one. The callers step y by 100 for a height of 84, which leaves 16
// between buttons.
dw::Button& menuButton(MenuScene& scene, const std::string& name, float y, Tone tone, const std::string& text,
                       Localization::Labels& field) {
    auto& b = button(name, *scene.menuCanvas, at(Anchor::Left, 70, y, 320, 84), toneButton(tone, 320, 84));
    field.push_back(&caption(b.gameObject(), text, big(34)));
    return b;
}

// A pack card: its title, what it holds, its price in shells and the buy button.
void packCard(MenuScene& scene, dw::GameObject& shop, const std::string& name, float y, const char* title,
              Localization::Labels& titleField, std::initializer_list<std::pair<const char*, int>> contents, int price,
              const std::string& buy) {
    auto& c = node(name, shop, at(Anchor::Top, 0, y, 380, 200));
    image(c, card(380, 200));
    auto& ribbon = node("Limitedoffer", c, at(Anchor::TopLeft, -10, -14, 170, 40));
    image(ribbon, toneButton(Tone::Red, 170, 40));
    scene.localization->Limitedoffer.push_back(&caption(ribbon, "Limited offer", big(20)));
    scene.offerPanels.push_back(&ribbon);
    // A name other than "survivalpack" gives the label the basic pack's node name, while the list
    // the title joins is the caller's choice. A third pack needs both looked after.
    titleField.push_back(&label(name == "survivalpack" ? "survivalbtn" : "basicbtn", c,
                                at(Anchor::Top, 40, 12, 280, 40), title, big(28)));
    float x = 18;
    // More than four kinds get narrower slots to stay inside the 380 wide card. The basic pack's
    // seven end at 18 + 7 * 50 = 368, where a step of 80 would reach 578.
    float step = contents.size() > 4 ? 50 : 80;
    // The kind serves twice, as part of the slot's node name and as the key of its icon; the count
    // is just drawn as text.
    for (auto [kind, count] : contents) {
        auto& slot = node(std::string("item_") + kind, c, at(Anchor::TopLeft, x, 62, step - 4, 70));
        picture("icon", slot, at(Anchor::Top, 0, 0, 46, 46), itemIcon(kind));
        TextStyle s = big(18);
        label("count", slot, at(Anchor::Bottom, 0, 0, step, 24), "+" + std::to_string(count), s);
        x += step;
    }
    auto& cost = node("price", c, at(Anchor::BottomLeft, 18, -14, 120, 48));
    picture("shell", cost, at(Anchor::Left, 0, 0, 44, 44), art::icon(art::Icon::Shell, 64));
    // This number is display text. The buy click carries the operation name without the price or
    // the contents, so changing them here alone does not reach the purchase.
    label("amount", cost, at(Anchor::Right, 0, 0, 70, 44), std::to_string(price), big(30));
    auto& b = button("purchasebtn", c, at(Anchor::BottomRight, -16, -12, 190, 58), toneButton(Tone::Orange, 190, 58));
    scene.localization->purchasebtn.push_back(&caption(b.gameObject(), "Purchase", big(26)));
    // A purchase plays the click itself, and only when it goes through.
    b.addClick(*scene.logic, buy);
}

} // namespace

void buildMainMenuScreen(MenuScene& scene) {
    MainMenu& menu = *scene.mainMenu;
    Localization& loc = *scene.localization;
    dw::GameObject& root = *scene.menuCanvas;

    // Title, with a soft shadow.
    TextStyle shadow = big(72);
    shadow.color = dw::Color(0, 0.1f, 0.2f, 0.55f);
    // Made before the title and set 4 lower and 4 to the right, so the title lies over it.
    label("titleshadow", root, at(Anchor::Top, 4, 104, 700, 96), "DRIFTWOOD", shadow);
    TextStyle title = big(72);
    title.color = kSoftWhite;
    label("title", root, at(Anchor::Top, 0, 100, 700, 96), "DRIFTWOOD", title);

    // The counters.
    auto& shells = node("shellsbox", root, at(Anchor::TopLeft, 20, 20, 200, 64));
    image(shells, card(200, 64));
    picture("shell", shells, at(Anchor::Left, 10, 0, 48, 48), art::icon(art::Icon::Shell, 64));
    menu.Shellsbar = &label("Shellsbar", shells, at(Anchor::Right, -14, 0, 120, 56), "0", big(32));
    auto& level = node("levelbox", root, at(Anchor::TopLeft, 236, 20, 230, 64));
    image(level, card(230, 64));
    TextStyle levelText = big(26, false);
    levelText.h = dw::Label::HAlign::Left;
    // The word and the number are separate labels: Localization gets the word, MainMenu the
    // number, so neither has to rebuild the other's text.
    loc.LevelNumber.push_back(&label("LevelNumber", level, at(Anchor::Left, 16, 0, 140, 56), "Level", levelText));
    menu.raftlevel = &label("raftlevel", level, at(Anchor::Right, -14, 0, 64, 56), "1", big(32));

    // Start, continue, quit.
    auto& start = menuButton(scene, "Startbtn", -30, Tone::Green, "Start", loc.Startbtn);
    addClick(scene, start, *scene.logic, "startgame");
    auto& cont = menuButton(scene, "continuebtn", 70, Tone::Blue, "Continue", loc.continuebtn);
    addClick(scene, cont, *scene.logic, "continuegame");
    // The two fields share a name but differ: loc.continuebtn lists captions, while this one
    // points to the button itself.
    menu.continuebtn = &cont;
    auto& quit = menuButton(scene, "Exitbtn", 170, Tone::Red, "Quit", loc.Exitbtn);
    addClick(scene, quit, *scene.logic, "quitgame");

    // Sound switch, privacy page, watch a video for shells.
    settings& sound = *scene.sound;
    // Both pictures go into settings before the button is made, because the button takes its first
    // picture from soundSpriteOn.
    sound.soundSpriteOn = art::icon(art::Icon::SoundOn, 96);
    sound.soundSpriteOff = art::icon(art::Icon::SoundOff, 96);
    auto& soundBtn = button("soundImage", root, at(Anchor::TopRight, -20, 20, 64, 64), sound.soundSpriteOn);
    sound.soundImage = soundBtn.gameObject().getComponent<dw::Image>();
    addClick(scene, soundBtn, sound.gameObject(), "toggleSound");
    auto& privacy =
        button("privacyPolicy", root, at(Anchor::TopRight, -100, 20, 64, 64), art::icon(art::Icon::Shield, 96));
    addClick(scene, privacy, sound.gameObject(), "privacyPolicy");
    auto& video = button("watchvideo", root, at(Anchor::TopRight, -184, 20, 170, 64), toneButton(Tone::Gold, 170, 64));
    picture("play", video.gameObject(), at(Anchor::Left, 10, 0, 46, 46), art::icon(art::Icon::Play, 64));
    TextStyle plus = big(28);
    plus.color = kDarkInk;
    label("amount", video.gameObject(), at(Anchor::Center, 16, 0, 56, 50), "+5", plus);
    picture("shell", video.gameObject(), at(Anchor::Right, -10, 0, 40, 40), art::icon(art::Icon::Shell, 64));
    video.addClick(*scene.logic, "watchvideo"); // plays the click itself

    // The shop, with the shells once more above it.
    auto& shop = node("shop", root, at(Anchor::Right, -24, 52, 380, 470));
    auto& purse = node("purse", shop, at(Anchor::Top, 0, 0, 200, 48));
    image(purse, card(200, 48));
    picture("shell", purse, at(Anchor::Left, 12, 0, 36, 36), art::icon(art::Icon::Shell, 64));
    menu.Shellsbar2 = &label("Shellsbar2", purse, at(Anchor::Right, -12, 0, 130, 44), "0", big(26));
    // The cards fill the 470 high shop exactly: the first covers 58 to 258, the second 270 to 470,
    // with a gap of 12. A taller card or a third one needs a new layout.
    packCard(scene, shop, "survivalpack", 58, "Survival pack", loc.survivalbtn,
             {{"medic", 2}, {"food", 2}, {"bottle", 2}}, 50, "Purchasesurvival");
    packCard(scene, shop, "basicpack", 270, "Basic pack", loc.basicbtn,
             {{"leaves", 10}, {"bush", 10}, {"wood", 5}, {"grass", 5}, {"metal", 2}, {"crates", 5}, {"cloth", 2}}, 100,
             "Purchasebasic");
}

} // namespace game
