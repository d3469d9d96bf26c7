/*
 * Runs the inventory panel: update() sets the two HUD buttons from the hook flag and the clock,
 * while the other methods answer presses. Taking up a tool shows its object and then closes the
 * panel, even when that object is not there.
 */
#include "game/inventory/InventoryScreen.h"

#include "game/shared/Flags.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

void InventoryScreen::update() {
    if (dw::Button* b = openButton.get()) b->interactable = !flags::Fire;
    if (dw::Button* b = pauseButton.get()) b->interactable = dw::Time::timeScale() > 0;
}

void InventoryScreen::open() {
    if (screen) screen->setActive(true);
}

void InventoryScreen::close() {
    if (screen) screen->setActive(false);
}

void InventoryScreen::showTab(int index) {
    // An index outside the list hides each page and gives each tab the plain colour.
    for (size_t i = 0; i < pages.size(); ++i)
        if (dw::GameObject* page = pages[i].get()) page->setActive(int(i) == index);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (dw::Button* tab = tabs[i].get())
            if (dw::Graphic* g = tab->graphic()) g->color = int(i) == index ? chosenTabColor : tabColor;
}

void InventoryScreen::equipHammer() {
    if (hammerInHand) hammerInHand->setActive(true);
    close();
}

// The lookup includes inactive objects because the spear may still be switched off when it is
// taken up.
void InventoryScreen::equipSpear() {
    // The shark's part keeps the spear in hand, when the scene has it.
    if (dw::GameObject* spear = dw::World::current().findIncludingInactive("SpearActiveininventory"))
        spear->setActive(true);
    close();
}

} // namespace game
