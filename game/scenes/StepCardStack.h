#pragma once
// The tutorial's instruction cards share the top of the HUD. Several can be
// up at once (a step's panel and the next catch, a piece's place panel and
// its guide), so every late tick the cards on screen are laid out in a column
// in the order they came up, one under another, and moved left of a guidance
// panel that stands at the right: each one stays readable.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class StepCardStack : public dw::Component {
    DW_COMPONENT(StepCardStack)

public:
    static constexpr float kGap = 8;        // between two cards of the column
    static constexpr float kAside = 180;    // how far left the column moves beside a side panel
    static constexpr float kAsideDrop = 32; // and down, clear of the bars at the top left

    // A card keeps its place from the scene as the column's top; the ones
    // that come up later go under it.
    void addCard(dw::GameObject& card);
    std::vector<dw::Ref<dw::GameObject>> sidePanels; // panels at the right the column keeps clear of

    void lateUpdate() override;

private:
    struct Card {
        dw::Ref<dw::GameObject> card;
        dw::Vec2 home{0}; // its anchored position as the scene placed it
        float height = 0;
        float homeTop = 0; // the card's top, in canvas pixels from the top of the layout
        int since = -1;    // when it came up (the order of the column), -1 while hidden
    };
    std::vector<Card> cards;
    int shownCount = 0;
};

} // namespace game
