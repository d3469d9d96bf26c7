/*
 * Fills one slot per item-kind row with a tagged item and switches on its first child as the
 * marker, searching again only when a slot is empty.
 */
#include "game/collect/AvatarSystem.h"

#include "game/shared/ItemKinds.h"
#include "platform/core/World.h"

namespace game {

void AvatarSystem::awake() {
    player = dw::Objects::findWithTag("Player");
    markAll();
}

void AvatarSystem::update() { markAll(); }

void AvatarSystem::markAll() {
    const auto kinds = itemKinds();
    marked.resize(kinds.size()); // a kind added since the last frame
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (!kinds[i].marked || marked[i]) continue;
        dw::GameObject* item = dw::Objects::findWithTag(kinds[i].tag);
        if (!item) continue;
        marked[i] = item;
        // A childless item still keeps its slot, so it shows no marker.
        if (item->children().empty()) continue;
        dw::GameObject* marker = item->children().front();
        marker->setActive(true);
        if (player) marker->transform().lookAt(player->transform().position());
    }
}

} // namespace game
