#pragma once
// Item markers: one floating item of each kind carries a marker (its first
// child) turned towards the player. When the marked item is caught, picked up
// or gone, the next frame marks another one of its kind. The kinds are the
// item-kind rows that say so (tool kits are never marked).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class AvatarSystem : public dw::Component {
    DW_COMPONENT(AvatarSystem)
public:
    // The marked item of each item-kind row, by the row's place; none for a kind not marked.
    std::vector<dw::Ref<dw::GameObject>> marked;
    dw::Ref<dw::GameObject> player; // the object tagged "Player"

    void awake() override;
    void update() override;

private:
    void markAll();
};

} // namespace game
