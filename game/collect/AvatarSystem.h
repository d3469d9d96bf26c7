#pragma once
// Item markers: one floating item of each kind carries a marker (its first
// child) turned towards the player. When the marked item is caught, picked up
// or gone, the next frame marks another one of its kind. Tool kits are never
// marked.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class AvatarSystem : public dw::Component {
    DW_COMPONENT(AvatarSystem)
public:
    dw::Ref<dw::GameObject> leaves, crate, wood, barrel, bush, foodcan, waterbottle, metal, cloth, oilcan;
    dw::Ref<dw::GameObject> player; // the object tagged "Player"

    void awake() override;
    void update() override;

private:
    void markAll();
};

} // namespace game
