/*
 * Each frame this looks up floating items by tag and remembers one per kind, switching on the
 * first child of a newly remembered one. Leaves go through the same lookup, but their second child
 * is switched off during the first raft quest.
 */
#include "game/inventory/ParticleforRequiredItems.h"

#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

namespace game {

namespace {

// Remembers the first floating item with the tag when none is remembered (or
// the remembered one is gone). True when a new item was taken up.
bool takeUp(dw::Ref<dw::GameObject>& remembered, bool& found, const char* tag) {
    if (remembered) return false;
    dw::GameObject* item = dw::Objects::findWithTag(tag);
    if (!item) return false;
    remembered = item;
    found = true;
    return true;
}

// An index past the last child does nothing: an item with one child ignores index 1.
void showChild(dw::GameObject& item, size_t index, bool on) {
    const auto& children = item.children();
    if (index < children.size()) children[index]->setActive(on);
}

} // namespace

// Read once, so update() keeps using this quest number even if the stored one changes later.
void ParticleforRequiredItems::start() { valueOfquest = keys::Quests.get(); }

void ParticleforRequiredItems::update() {
    struct Kind {
        dw::Ref<dw::GameObject>& item;
        bool& found;
        const char* tag;
    };
    const Kind kinds[] = {
        {crate, cratefound, "crates"}, {wood, woodfound, "plank"},      {barrel, barrelfound, "barrel"},
        {bush, bushfound, "bush"},     {foodcan, foodcanfound, "Fish"}, {waterbottle, waterbottlefound, "bottle"},
        {metal, metalfound, "metal"},  {cloth, clothfound, "cloth"},    {oilcan, oilcanfound, "oil"},
    };
    // The child is switched on only in the frame its item is taken up.
    for (const Kind& k : kinds)
        if (takeUp(k.item, k.found, k.tag)) showChild(*k.item, 0, true);

    takeUp(leave, leavefound, "Leaves");
    // Runs every frame while a leaf is remembered, not just on take-up.
    if (leave && quests::isFirstRaft(valueOfquest)) showChild(*leave, 1, false);
}

} // namespace game
