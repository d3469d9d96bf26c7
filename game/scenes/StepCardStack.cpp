#include "game/scenes/StepCardStack.h"

#include "platform/ui/UIRect.h"

#include <algorithm>

namespace game {

void StepCardStack::addCard(dw::GameObject& card) {
    auto* r = card.getComponent<dw::UIRect>();
    if (!r) return;
    cards.push_back({&card, r->anchoredPosition, r->sizeDelta.y, 0, -1});
}

void StepCardStack::lateUpdate() {
    // The order they came up in.
    for (Card& c : cards) {
        const bool up = c.card && c.card->activeInHierarchy();
        if (!up)
            c.since = -1;
        else if (c.since < 0)
            c.since = shownCount++;
    }
    std::vector<Card*> column;
    for (Card& c : cards)
        if (c.since >= 0) column.push_back(&c);
    std::sort(column.begin(), column.end(), [](const Card* a, const Card* b) { return a->since < b->since; });
    bool aside = false;
    for (const auto& p : sidePanels) aside = aside || (p && p->activeInHierarchy());
    // Cards are placed from the layout's top with y growing downwards, so a
    // card's top moves by what its anchored position moves.
    float below = 0; // how far under its scene place the next card goes
    float columnTop = 0;
    for (std::size_t i = 0; i < column.size(); ++i) {
        Card& c = *column[i];
        auto* r = c.card->getComponent<dw::UIRect>();
        if (!r) continue;
        if (i == 0) columnTop = c.home.y;
        const float shift = i == 0 ? 0 : below - (c.home.y - columnTop);
        r->anchoredPosition = dw::Vec2(c.home.x - (aside ? kAside : 0), c.home.y + shift + (aside ? kAsideDrop : 0));
        below = (c.home.y + shift - columnTop) + c.height + kGap;
    }
    if (column.empty()) shownCount = 0;
}

} // namespace game
