/*
 * Keeps the highlight, tab and cover state of the inventory screen. The press handlers mostly
 * store values, and update() turns them into what is shown: the detail cover lifts only while the
 * item's category matches the open tab. setTab() writes all four flags together, so its callers
 * leave exactly one tab open.
 */
#include "game/inventory/InventoryPressed.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace game {

void InventoryPressed::update() {
    // A pressvalue outside the list matches no index and turns each highlight off.
    for (size_t i = 0; i < pressed.size(); ++i) dw::setShown(pressed[i], int(i) == pressvalue);

    // Which tab flag lets the selected item's own panels through, and whether
    // that item has requirements to show.
    bool tabOpen = false, requirements = false;
    switch (itemcate) {
    case 0:
        tabOpen = pressedCollect;
        break;
    case 1:
        tabOpen = presseduse;
        break;
    case 2:
        tabOpen = pressedconvert, requirements = true;
        break;
    case 3:
        tabOpen = pressedcraft, requirements = true;
        break;
    default:
        break;
    }
    dw::setShown(detailob, !tabOpen);
    dw::setShown(requiredob, !(tabOpen && requirements));
}

void InventoryPressed::pressget(int value) {
    pressvalue = value;
    if (btnsound)
        if (auto* source = gameObject().getComponentInParent<dw::AudioSource>()) source->playOneShot(btnsound);
}

void InventoryPressed::itemtoselect(int value) {
    itemcate = value;
    // Both covers go up at once; the next update() lifts them again if the tab matches.
    dw::setShown(detailob, true);
    dw::setShown(requiredob, true);
}

void InventoryPressed::setTab(bool collect, bool use, bool convert, bool craft) {
    pressedCollect = collect;
    presseduse = use;
    pressedconvert = convert;
    pressedcraft = craft;
}

void InventoryPressed::presscollectable() { setTab(true, false, false, false); }

void InventoryPressed::pressuse() {
    setTab(false, true, false, false);
    // This tab alone also sets the clock back to normal speed.
    dw::Time::setTimeScale(1);
}

void InventoryPressed::pressconvert() { setTab(false, false, true, false); }

void InventoryPressed::presscraft() { setTab(false, false, false, true); }

} // namespace game
