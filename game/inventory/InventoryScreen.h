#pragma once
// The inventory screen's own wiring: opening and closing it, turning its
// tabs' pages, and taking a tool in hand from it. On the HUD, the inventory
// button is dead while a hook is out, like the tool buttons inside, and the
// pause button while the clock stands still (its ad notice waits a second of
// game time, which would never pass).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace dw {
class Button;
}

namespace game {

class InventoryScreen : public dw::Component {
    DW_OPERATIONS(InventoryScreen, DW_OP(open), DW_OP(close), DW_OP(showTab), DW_OP(equipHammer), DW_OP(equipSpear))
public:
    dw::Ref<dw::GameObject> screen;             // the whole inventory panel
    std::vector<dw::Ref<dw::GameObject>> pages; // one item page per tab, in tab order
    std::vector<dw::Ref<dw::Button>> tabs;      // the tab buttons, in the same order
    dw::Ref<dw::Button> openButton;             // the HUD's inventory button
    dw::Ref<dw::Button> pauseButton;            // the HUD's pause button
    dw::Ref<dw::GameObject> hammerInHand;       // shown once the hammer is taken up
    dw::Color tabColor{0.16f, 0.24f, 0.30f, 1}, chosenTabColor{0.95f, 0.66f, 0.22f, 1};

    void update() override;

    void open();
    void close();
    void showTab(int index);
    void equipHammer();
    void equipSpear();
};

} // namespace game
