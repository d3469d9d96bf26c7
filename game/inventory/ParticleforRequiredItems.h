#pragma once
// The highlight on the floating debris: one item of each kind carries it at a
// time (its first child), and when that item is caught or gone the next one
// found takes it over. Leaves carry no highlight; during the first quest the
// leaf's second child is hidden instead.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class ParticleforRequiredItems : public dw::Component {
    DW_COMPONENT(ParticleforRequiredItems)
public:
    // The floating item of each kind that carries the highlight now.
    dw::Ref<dw::GameObject> leave, crate, wood, barrel, bush, foodcan, waterbottle, metal, cloth, oilcan;
    bool leavefound = false, cratefound = false, woodfound = false, barrelfound = false, bushfound = false,
         foodcanfound = false, waterbottlefound = false, metalfound = false, clothfound = false, oilcanfound = false;
    int valueOfquest = 0;

    void start() override;
    void update() override;
};

} // namespace game
