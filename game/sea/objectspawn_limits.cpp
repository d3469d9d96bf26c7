// What the spawner keeps in check every frame.
#include "game/sea/DestroyClones.h"
#include "game/sea/objectspawn.h"
#include "game/shared/ItemKinds.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "game/shared/Vitals.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace game {

using dw::Prefs::getInt;

namespace {
void collect(std::vector<dw::Ref<dw::GameObject>>& out, std::string_view tag) {
    out.clear();
    for (dw::GameObject* o : dw::Objects::findAllWithTag(tag)) out.emplace_back(o);
}
// How many of a kind the player holds before its floating copies are removed.
int heldEnough(int quest, std::string_view counter) {
    int enough = 1;
    if (const quests::QuestRow* row = quests::questRow(quest))
        for (quests::Target t : row->builds)
            if (counter == quests::counterOf(t)) enough = std::max(enough, quests::targetAt(quest, t));
    return enough;
}
} // namespace

void objectspawn::update() {
    if (quests::pastFirstRaft(valueOfquest) && !isSpawning) LimitizeSpawingItems();

    buildingFrame();

    if (keys::thirst.get() < bands::hintBelow && !bottleflag) {
        repeat("thurstSpawn", spawntimes::refill);
        bottleflag = true;
    }
    if (keys::hunger.get() < bands::hintBelow && !hungerflag) {
        repeat("hungerSpawn", spawntimes::refill);
        hungerflag = true;
    }

    if (HammerCrafingPanel && HammerCrafingPanel->activeInHierarchy()) {
        isSpawning = true;
        if (DestroyClones* d = DestroyClones::instance.get()) d->DestroyAllClones();
    } else {
        isSpawning = false;
    }

    leafFill();

    if (quests::isFirstRaft(valueOfquest)) {
        tutorialQuestButtons();
        setThreeButtons(false);
        destroyTimer -= dw::Time::deltaTime();
        if (destroyTimer <= 0) {
            Destroyingitems();
            destroyTimer = 1;
        }
        DestroyingThreeItems();
        CheckingMeshPieces();
        LimitizeSpawingPartA();
        if (partA) phaseAPanels();
        if (partA) {
            if (keys::plank.get() > 0 && twotime) {
                twotime = false;
                removeOne("Wood1(Clone)");
            }
            if (keys::barrels.get() > 0) removeOne("barrel_1(Clone)");
            if (keys::crates.get() > 0 && !limitizes) removeOne("crates(Clone)");
        }
    }

    if (valueOfquest >= 1 && valueOfquest <= 7) {
        // While the player holds a raw item of a kind, no copy of it stays afloat;
        // of a kind the build itself takes (the three metal scraps of the mast),
        // not until the player holds all the build takes, or it could never be met.
        for (const ItemKind& kind : itemKinds())
            if (kind.mainDebris && getInt(kind.counter) >= heldEnough(valueOfquest, kind.counter))
                removeOne(kind.copyName());
    }

    closeFinishedSteps();
}

void objectspawn::LimitizeSpawingItems() {
    collect(Findcrates, "crates");
    collect(Findwood, "plank");
    collect(Findbarrels, "barrel");
    // The crate and plank counts are kept for the tutorial's limits, but it is
    // the barrels that pause the test spawners: more than 3 afloat.
    limiting = Findbarrels.size() > 3;
}

void objectspawn::setThreeButtons(bool interactable) {
    for (auto* b : {&thirstButton, &hungerButton, &raftButton})
        if (*b) (*b)->interactable = interactable;
}

void objectspawn::Destroyingitems() { setThreeButtons(!quests::isFirstRaft(valueOfquest)); }

void objectspawn::DestroyingThreeItems() {
    if (!PartB) return;
    if (keys::crates.get() > 0) removeOne("crates(Clone)");
    if (keys::plank.get() > 0) removeOne("Wood1(Clone)");
    if (keys::barrels.get() > 0) removeOne("barrel_1(Clone)");
    setThreeButtons(false);
}

void objectspawn::CheckingMeshPieces() {
    if (!PartB) return;
    collect(Findcrates, "crates");
    collect(Findwood, "plank");
    collect(Findbarrels, "barrel");
    // The last kind afloat decides; with none afloat the spawners may place
    // (else a full sea that was then cleared would stop them for good).
    bool any = false;
    for (auto* found : {&Findcrates, &Findwood, &Findbarrels})
        if (!found->empty()) {
            spawning = found->size() <= 3;
            any = true;
        }
    if (!any) spawning = true;
}

void objectspawn::LimitizeSpawingPartA() {
    if (!partA || isSpawning) return;
    const std::size_t crates = Findcrates.size(), planks = Findwood.size(), barrels = Findbarrels.size();
    if ((crates > 3 || !limitizes) && crates >= 3) {
        cancelInvoke("SpawnCrate");
        cancelInvoke("SpawnWood");
    }
    if (planks <= 3 && keys::crates.get() >= 1 && twotime) {
        limitizes = false;
        removeOne("crates(Clone)");
    } else if (planks >= 3) {
        cancelInvoke("SpawnCrate");
        cancelInvoke("SpawnWood");
    }
    if (barrels <= 3 && keys::plank.get() >= 1 && onetime) {
        twotime = false;
        removeOne("Wood1(Clone)");
    } else if (barrels >= 3 && keys::plank.get() >= 1) {
        cancelInvoke("SpawnCrate");
        cancelInvoke("SpawnWood");
        cancelInvoke("SpawnBarrel");
    } else if (barrels <= 3 && keys::barrels.get() <= 1 && onetime) {
        removeOne("barrel_1(Clone)");
    }
}

} // namespace game
