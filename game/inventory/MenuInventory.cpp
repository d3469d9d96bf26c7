// The inventory screen kept in step with the store: every count, every
// requirement label and the tool buttons' states, recomputed each frame.
#include "game/inventory/MenuInventory.h"

#include "game/shared/EventReport.h"
#include "game/shared/Flags.h"
#include "game/shared/Keys.h"
#include "game/shared/Recipes.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <string>
#include <utility>

namespace game {

namespace {

// Unlinked references are skipped, so awake() can list every object without checks of its own.
void hide(const dw::Ref<dw::GameObject>& o) {
    if (dw::GameObject* g = o.get()) g->setActive(false);
}
void hide(const dw::Ref<dw::Label>& l) {
    if (dw::Label* label = l.get()) label->gameObject().setActive(false);
}

void count(const dw::Ref<dw::Label>& label, const Key<int>& counter) {
    if (dw::Label* l = label.get()) l->text = std::to_string(counter.get());
}

// "count/target" for one ingredient of a recipe.
void need(const dw::Ref<dw::Label>& label, const Recipe& r, const Key<int>& counter) {
    // The recipe is searched by the counter's name. With 3 held and 5 needed the label reads
    // "3/5"; if the recipe has no such ingredient, the label keeps its text.
    const Ingredient* in = r.input(counter.name);
    if (dw::Label* l = label.get(); l && in) l->text = std::to_string(counter.get()) + in->label();
}

// A button the player can press, and whose image takes the touch.
void setUsable(const dw::Ref<dw::Button>& button, bool usable) {
    dw::Button* b = button.get();
    if (!b) return;
    b->interactable = usable;
    if (dw::Graphic* g = b->graphic()) g->raycastTarget = usable;
}
// Leaves raycastTarget alone, so a greyed button's image goes on taking touches if it did before.
void setInteractable(const dw::Ref<dw::Button>& button, bool on) {
    if (dw::Button* b = button.get()) b->interactable = on;
}
void setTouchable(const dw::Ref<dw::Button>& button, bool on) {
    if (dw::Button* b = button.get())
        if (dw::Graphic* g = b->graphic()) g->raycastTarget = on;
}

} // namespace

// Publishes the component and puts away the notices, confirmations and loading indicators that the
// actions show later, so none left active in the scene appears at the start.
void MenuInventory::awake() {
    instances::MenuInventory = this;
    hide(LoadingMenu);
    hide(tjump);
    hide(notenoughobjects);
    hide(converiondone);
    hide(craftdone);
    hide(LoadingObjectConvert);
    hide(LoadingObjectCraft);
    hide(LoadingObjectUse);
    hide(ConsumeMessageDisplay);
    hide(CraftMessageDisplay);
    hide(ConvertMessageDisplay);
    hide(HammarActiveinInventory);
    hide(notificationpanel);
    hide(alreadycraftednotify);
}

// False too when no panel is linked or when a parent of the panel is inactive.
bool MenuInventory::pauseMenuShown() const { return pausePanel && pausePanel->activeInHierarchy(); }

void MenuInventory::play(const dw::AudioClipPtr& clip) {
    if (!clip) return;
    // The source may sit on this object or on a parent; without one the sound is skipped.
    if (auto* source = gameObject().getComponentInParent<dw::AudioSource>()) source->playOneShot(clip);
}

void MenuInventory::Opening_inventory() { analytics::send("OpenInventory"); }

// Called each frame, and also straight after a fishing spear craft so that the button need not
// wait for the next update.
void MenuInventory::refreshFishingButton() { setInteractable(fishingbutton, keys::FishingSpear.get() > 0); }

// Works everything out from the stored counters, so crafts and purchases need not tell the screen
// what changed. Button states set elsewhere last only until the next update. The order matters:
// the fishing spear's block comes last and overrides part of what the spear's block has set.
void MenuInventory::update() {
    refreshFishingButton();

    count(Shellsbar, keys::Shells);
    for (const CountLine& c : counts) {
        if (c.recipe)
            need(c.label, *c.recipe, *c.counter);
        else
            count(c.label, *c.counter);
    }

    // A tool is made or bought once; then only its use button works, and not
    // while a hook is out.
    const bool hookOut = flags::Fire;
    // The cover follows the same threshold as the greying below: hidden at 0, shown from 1 on.
    if (dw::Button* b = hammercrafted.get()) b->gameObject().setActive(keys::Hammar.get() >= 1);
    if (dw::Button* b = spearcrafted.get()) b->gameObject().setActive(keys::Spear.get() >= 1);
    if (keys::Hammar.get() < 1) {
        setUsable(crafthammer, true);
        setUsable(purchasehammer, true);
        setInteractable(HammarWorking, false);
    } else {
        // Touch goes off together with interactable, so the greyed button's own image does not
        // catch the press.
        setUsable(crafthammer, false);
        setUsable(purchasehammer, false);
        setInteractable(HammarWorking, !hookOut);
    }
    if (keys::Spear.get() < 1) {
        setUsable(craftspear, true);
        setUsable(purchasespear, true);
        setInteractable(SpearWorking, false);
    } else {
        setUsable(craftspear, false);
        setUsable(purchasespear, false);
        setInteractable(SpearWorking, !hookOut);
    }
    if (keys::FishingSpear.get() < 1) {
        setUsable(craftFishingSpearbtn, true);
    } else {
        setInteractable(craftFishingSpearbtn, false);
        setTouchable(craftspear, false);
        // Runs after the spear's block and therefore wins: with Spear at 0 and FishingSpear at 1,
        // SpearWorking ends the frame enabled unless a hook is out.
        setInteractable(SpearWorking, !hookOut);
    }
}

// The counter is kept by address and read every frame, so it must outlive this component. The
// recipe stays null, which makes update() write a bare count.
void MenuInventory::showCount(dw::Label& label, const Key<int>& counter) { counts.push_back({&label, &counter}); }
// The recipe is kept by address as well, and should have this counter among its inputs, or need()
// never writes the label.
void MenuInventory::showNeed(dw::Label& label, const Recipe& r, const Key<int>& counter) {
    counts.push_back({&label, &counter, &r});
}

bool MenuInventory::adoptButton(dw::Button& button) {
    // Pairs an object name with the field it fills, so one loop serves them all. The match is
    // exact, including case and the odd spellings; a new tool button needs a row here.
    static constexpr std::pair<std::string_view, dw::Ref<dw::Button> MenuInventory::*> fields[] = {
        {"crafthammer", &MenuInventory::crafthammer},
        {"purchasehammer", &MenuInventory::purchasehammer},
        {"HammarWorking", &MenuInventory::HammarWorking},
        {"hammercrafted", &MenuInventory::hammercrafted},
        {"craftspear", &MenuInventory::craftspear},
        {"purchasespear", &MenuInventory::purchasespear},
        {"SpearWorking", &MenuInventory::SpearWorking},
        {"spearcrafted", &MenuInventory::spearcrafted},
        {"craftFishingSpearbtn", &MenuInventory::craftFishingSpearbtn},
        {"fishingbutton", &MenuInventory::fishingbutton},
    };
    for (const auto& [name, field] : fields)
        if (button.gameObject().name() == name) {
            // A second button of the same name replaces the first.
            this->*field = &button;
            return true;
        }
    return false;
}

} // namespace game
