/*
 * Gives each kind's slot an object found by its tag, lights that object's first child and turns it
 * to the player once, at marking time. A slot whose object is still there is skipped, so the tag
 * search runs only for kinds without one.
 */
#include "game/collect/AvatarSystem.h"

#include "platform/core/World.h"

namespace game {

void AvatarSystem::awake() {
    player = dw::Objects::findWithTag("Player");
    markAll();
}

void AvatarSystem::update() { markAll(); }

void AvatarSystem::markAll() {
    struct Kind {
        dw::Ref<dw::GameObject>* marked;
        const char* tag;
    };
    const Kind kinds[] = {{&leaves, "Leaves"}, {&crate, "crates"}, {&wood, "plank"},         {&barrel, "barrel"},
                          {&bush, "bush"},     {&foodcan, "Fish"}, {&waterbottle, "bottle"}, {&metal, "metal"},
                          {&cloth, "cloth"},   {&oilcan, "oil"}};
    for (const Kind& k : kinds) {
        if (*k.marked) continue;
        dw::GameObject* item = dw::Objects::findWithTag(k.tag);
        if (!item) continue;
        *k.marked = item;
        // A childless item still holds its slot.
        if (item->children().empty()) continue;
        dw::GameObject* marker = item->children().front();
        marker->setActive(true);
        if (player) marker->transform().lookAt(player->transform().position());
    }
}

} // namespace game
