#pragma once
// An inventory slot: it keeps the item sprites a slot can show and points its
// images at its own picture.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/DrawList.h"

#include <vector>

namespace dw {
class Image;
}

namespace game {

class Inventory : public dw::Component {
    DW_COMPONENT(Inventory)
public:
    dw::SpritePtr barrel, wood, stone, grass, rope, None;
    dw::Ref<dw::Image> img;
    std::vector<dw::Ref<dw::Image>> image;

    void awake() override;
};

} // namespace game
