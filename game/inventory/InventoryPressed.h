#pragma once
// The inventory screen's tabs and selection. One highlight per item button
// (`pressed`) shows the selected item; the detail and requirement covers
// (`detailob`, `requiredob`, "Details for items show here") stand over the
// item's own page until an item of the open tab is chosen: collectables and
// useables show their details with the requirement cover still up, the
// convertible and craftable items show both.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class InventoryPressed : public dw::Component {
    DW_OPERATIONS(InventoryPressed, DW_OP(pressget), DW_OP(itemtoselect), DW_OP(presscollectable), DW_OP(pressuse),
                  DW_OP(pressconvert), DW_OP(presscraft))
public:
    std::vector<dw::Ref<dw::GameObject>> pressed;
    int pressvalue = 0;
    dw::Ref<dw::GameObject> detailob, requiredob;
    dw::AudioClipPtr btnsound;
    bool pressedCollect = false, presseduse = false, pressedconvert = false, pressedcraft = false;
    int itemcate = 0; // 0 collectable, 1 useable, 2 convertible, 3 craftable

    void update() override;

    void pressget(int value);
    void itemtoselect(int value);
    void presscollectable();
    void pressuse();
    void pressconvert();
    void presscraft();

private:
    void setTab(bool collect, bool use, bool convert, bool craft);
};

} // namespace game
