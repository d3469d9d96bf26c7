/*
 * Turns the bot's last-read counts, vitals and memory into two answers: which inventory operations
 * to run now, and which floating tags to throw at. Past the first raft both rest on shortfall,
 * which sets the quest's build targets against the stock. makesNow looks for an affordable
 * conversion for each missing counter, while rawNeeds follows the same conversions back to their
 * inputs for wantedTags. The button, step and label tables are built on first use and kept for the
 * whole run, so pointers to their rows stay valid. The counts and memory passed in are only read.
 */
#include "game/autoplay/Plan.h"

#include "game/shared/InventoryCatalogue.h"
#include "game/shared/ItemKinds.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "game/shared/Recipes.h"

#include <algorithm>

namespace game::autoplay {

// Every button of the inventory's pages that makes, buys, uses or takes up an item.
const std::vector<InventoryAction>& inventoryActions() {
    static const std::vector<InventoryAction> all = [] {
        std::vector<InventoryAction> out;
        for (const InventoryItem& item : catalogue::items) {
            const InventoryTabRow& tab = tabRow(item.tab);
            const std::string button = std::string(item.id) + "Item";
            // An item lacking either the operation or its button gives no row, so one catalogue
            // item can yield from none to three.
            auto add = [&](std::string_view operation, std::string_view on) {
                if (!operation.empty() && !on.empty()) out.push_back({operation, tab.button, tab.page, button, on});
            };
            add(item.operation(), item.actionButton);
            if (item.purchase) add(item.purchase->operation, item.buyButton);
            add(item.takeOperation, item.takeButton);
        }
        return out;
    }();
    return all;
}

int spearPrice() { return purchase("Purchasespear").price; }

const InventoryAction* inventoryAction(std::string_view operation) {
    for (const auto& a : inventoryActions())
        if (a.operation == operation) return &a;
    return nullptr;
}

const std::vector<StepAsk>& stepAsks() {
    // On the first raft makesNow looks these operations up in Memory::asked by the same spelling,
    // and returns only those it has a branch for; one added here needs a branch there too.
    static const std::vector<StepAsk> all = {
        {"Step3", {"GrassConvert"}},
        {"Step7", {"WoodConvert"}},
        {"nailstep", {"GrassConvert", "WoodConvert", "Hammarcraft"}},
        {"plankcraftTut", {"RaftPieceConvert"}},
    };
    return all;
}

const std::vector<CountLabel>& countLabels() {
    static const std::vector<CountLabel> all = [] {
        std::vector<CountLabel> out;
        for (const InventoryItem& item : catalogue::items)
            if (item.counter) out.push_back({tabRow(item.tab).page, item.countLabel, item.counter->name});
        return out;
    }();
    return all;
}

namespace {
// A counter that was not read yet counts as zero, so callers never need to check for it.
int count(const Counts& c, std::string_view k) {
    auto it = c.find(k);
    return it == c.end() ? 0 : it->second;
}

// Null means no recipe has that operation. Callers passing a fixed name use the result unchecked,
// so the Spearcraft and Hammarcraft rows must stay in the table.
const Recipe* recipeOf(std::string_view op) {
    for (const auto& r : recipes)
        if (r.operation == op) return &r;
    return nullptr;
}

// Inputs without a counter are not checked here, since there is no stock to compare them with; an
// unknown operation is never affordable.
bool affordable(const Counts& have, std::string_view op) {
    const Recipe* r = recipeOf(op);
    if (!r) return false;
    for (const auto& i : r->inputs)
        if (!i.counter.empty() && count(have, i.counter) < i.amount) return false;
    return true;
}

// What the quest's build still lacks, per counter. Past the last build, a
// spear once the shark has come: what the spear takes.
Counts shortfall(int quest, const Counts& have, const Memory& m) {
    Counts out;
    const quests::QuestRow* row = quests::questRow(quest);
    if (!row) {
        if (m.sharkSeen && !m.spearOwned)
            for (const auto& i : recipeOf("Spearcraft")->inputs)
                if (!i.counter.empty() && count(have, i.counter) < i.amount)
                    out[std::string(i.counter)] = i.amount - count(have, i.counter);
        return out;
    }
    for (quests::Target t : row->builds) {
        std::string_view counter = quests::counterOf(t);
        // A target of 5 with 2 held leaves 3; a target already met adds no entry, so an empty
        // result means nothing is lacking.
        int need = quests::targetAt(quest, t) - count(have, counter);
        if (need > 0) out[std::string(counter)] = need;
    }
    return out;
}

// The recipe that makes a counter, when one does.
std::string_view makerOf(std::string_view counter) {
    // Craft recipes are passed over, so a counter that only a craft produces is treated as having
    // no maker.
    for (const auto& r : recipes)
        if (!r.craft && r.output == counter) return r.operation;
    return {};
}

// Raw material the quest's build still needs, including what goes into its conversions.
Counts rawNeeds(int quest, const Counts& have, const Memory& m) {
    Counts raw;
    Counts lack = shortfall(quest, have, m);
    if (quests::isFirstRaft(quest) && !m.hammerMade) {
        // The first quest makes a hammer before any floor: a wooden plank, rope and metal.
        lack.clear();
        for (const auto& i : recipeOf("Hammarcraft")->inputs)
            if (!i.counter.empty() && count(have, i.counter) < i.amount) lack[std::string(i.counter)] = i.amount;
    }
    for (const auto& [counter, n] : lack) {
        std::string_view maker = makerOf(counter);
        const Recipe* r = maker.empty() ? nullptr : recipeOf(maker);
        if (!r) {
            // Nothing converts into this counter, so it must be collected. Adding the stock back
            // gives a total, because wantedTags compares with everything held: lacking 3 with 2
            // held gives 5.
            raw[counter] += n + count(have, counter);
            continue;
        }
        // Runs are rounded up, as a part run makes nothing: lacking 3 at a yield of 2 takes (3 +
        // 1) / 2 = 2 runs. Inputs add up, since several conversions may draw on one counter.
        int runs = (n + r->yield - 1) / r->yield;
        for (const auto& i : r->inputs)
            if (!i.counter.empty()) raw[std::string(i.counter)] += runs * i.amount;
    }
    return raw;
}
} // namespace

std::vector<std::string_view> makesNow(int quest, const Counts& have, const Vitals& v, const Memory& m) {
    std::vector<std::string_view> out;
    // Eating, drinking and healing come before the quest branches, so they stay available on the
    // first raft and lead the list.
    if (v.thirst < kEatBelow && count(have, keys::bottle) > 0) out.push_back("UseofWaterbottle");
    if (v.hunger < kEatBelow && count(have, keys::food) > 0) out.push_back("Useoffoodpack");
    if (v.health < kRepairBelow && count(have, keys::medic) > 0) out.push_back("Useofhealthkit");

    if (quests::isFirstRaft(quest)) {
        // An operation must be both asked for by a step and affordable; the early return below
        // keeps spears and ordinary conversions out of the first raft.
        auto asked = [&](std::string_view op) {
            auto it = m.asked.find(op);
            return it != m.asked.end() && it->second > 0 && affordable(have, op);
        };
        // The hammer takes one wooden plank and one rope: no more are made for it.
        if (asked("GrassConvert") && (m.hammerMade || count(have, keys::grass) < 1)) out.push_back("GrassConvert");
        if (asked("WoodConvert") && (m.hammerMade || count(have, keys::wood) < 1)) out.push_back("WoodConvert");
        if (asked("Hammarcraft") && !m.hammerMade) out.push_back("Hammarcraft");
        if (asked("RaftPieceConvert")) out.push_back("RaftPieceConvert");
        return out;
    }
    // A spear for the shark: bought once the shells allow (the first raft's
    // hammer step clears every tool, so not before quest index 1), else made
    // from what the quest's build leaves over once the shark has come.
    if (!m.spearOwned && count(have, keys::Shells) >= spearPrice())
        out.push_back("Purchasespear");
    else if (m.sharkSeen && !m.spearOwned) {
        bool spare = true;
        for (const auto& i : recipeOf("Spearcraft")->inputs) {
            if (i.counter.empty()) continue;
            int kept = 0;
            if (const quests::QuestRow* row = quests::questRow(quest))
                for (quests::Target t : row->builds)
                    if (quests::counterOf(t) == i.counter) kept = quests::targetAt(quest, t);
            // Every counted input must cover the spear on top of the quest's full target: with 5
            // held, a target of 4 and 2 needed, only 1 is left over and the craft waits.
            spare = spare && count(have, i.counter) - kept >= i.amount;
        }
        if (spare) out.push_back("Spearcraft");
    }
    if (m.spearOwned && !m.spearInHand) out.push_back("equipSpear");
    Counts lack = shortfall(quest, have, m);
    // Metal the build itself takes is kept back from nails and walls.
    int metalKept = 0;
    if (auto it = lack.find("metal"); it != lack.end()) metalKept = quests::targetAt(quest, quests::Target::Nmetal);
    // The stock is not reduced as makers are added, so two entries may count on the same material;
    // after one is carried out, the next needs fresh counts.
    for (const auto& [counter, n] : lack) {
        std::string_view maker = makerOf(counter);
        if (maker.empty() || !affordable(have, maker)) continue;
        const Recipe* r = recipeOf(maker);
        if (r->input("metal") && count(have, keys::metal) - r->input("metal")->amount < metalKept) continue;
        out.push_back(maker);
    }
    return out;
}

std::vector<std::string_view> wantedTags(int quest, const Counts& have, const Vitals& v, const Memory& m) {
    std::vector<std::string_view> out;
    // Supplies are sought 0.15 above the level at which makesNow uses them, to have one at hand in
    // time: at thirst 0.65 without a bottle, one is wanted, though drinking starts below 0.55.
    if (v.thirst < kEatBelow + 0.15f && count(have, keys::bottle) == 0) out.push_back("bottle");
    if (v.hunger < kEatBelow + 0.15f && count(have, keys::food) == 0) out.push_back("Fish");
    if (v.health < kRepairBelow + 0.15f && count(have, keys::medic) == 0) out.push_back("medikit");
    Counts raw = rawNeeds(quest, have, m);
    for (const auto& k : itemKinds()) {
        if (!k.counted()) continue;
        auto it = raw.find(k.counter);
        if (it != raw.end() && count(have, k.counter) < it->second) out.push_back(k.tag);
    }
    return out;
}

} // namespace game::autoplay
