// The building quests piece by piece (fence, wall, roof top, roof fence, top
// wall), their conversion hints and completion hints, and the gating of the
// build button by the quest's own build test.
#include "game/sea/objectspawn.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

namespace {
int n(const Key<int>& key) { return key.get(); }

// The settle delay after a piece is built (the fence's last piece settles sooner).
constexpr float kSettle = 3.2f, kSettleLastFence = 3.0f;
} // namespace

void objectspawn::buildingStart() {
    // Every family starts at its first piece; built pieces of an earlier play
    // are shown by the raft stages.
    for (PieceFamily& f : families) {
        f.counter = 0;
        f.called = {};
        f.lastOffered = false;
    }
    counting = 0;
    offeredHeld = false;
    placing = false;
    qustfith = false;
    fifthLogged = false;
    completionHintGiven = false;
    // The wall counts show at their quests only.
    if (walltextquest3) walltextquest3->gameObject().setActive(valueOfquest == 3);
    if (walltextquest7) walltextquest7->gameObject().setActive(valueOfquest == 7);
    if (questnotxt) questnotxt->gameObject().setActive(valueOfquest == 7);
}

// --- the quest scripts (every 5 s)

void objectspawn::conversionHints(Family f) {
    const bool panelsOpen = dw::isShown(progresspanel) || dw::isShown(invetorypanel);
    if (f == Fence || f == RoofFence) {
        if (!dw::isShown(progresspanel) && !dw::isShown(invetorypanel) && !dw::isShown(plankcraftquest2) &&
            !dw::isShown(nailstep) && !dw::isShown(ropecraftquest2) && !dw::isShown(Step12) && !dw::isShown(Step15) &&
            !dw::isShown(Step14))
            plankcraftStepIsactive = RopecraftStepIsactive = nailStepIsactive = false;
        // The first hint shown holds the other two back until it is closed.
        auto hint = [&](dw::Ref<dw::GameObject>& panel, bool& flag, bool when) {
            if (when && !dw::isShown(panel) && !flag && !panelsOpen) {
                setShown(panel, true);
                plankcraftStepIsactive = RopecraftStepIsactive = nailStepIsactive = true;
            }
        };
        hint(plankcraftquest2, plankcraftStepIsactive,
             n(keys::crates) > 0 && n(keys::plank) > 0 && n(keys::barrels) > 0);
        hint(ropecraftquest2, RopecraftStepIsactive, n(keys::leaves) > 0 && n(keys::bush) > 0);
        hint(nailstep, nailStepIsactive, n(keys::metal) > 0);
    } else if (f == Wall || f == TopWall) {
        if (!dw::isShown(plankcraftquest3) && n(keys::crates) > 0 && n(keys::plank) > 0 && n(keys::barrels) > 0 &&
            n(keys::metal) > 0 && !panelsOpen)
            setShown(plankcraftquest3, true);
        if (f == TopWall && dw::isShown(progresspanel)) setShown(plankcraftquest3, false);
    } else if (f == RoofTop) {
        if (n(keys::crates) > 0 && n(keys::plank) > 0 && n(keys::barrels) > 0 && !panelsOpen && !dw::isShown(Step14) &&
            !dw::isShown(nailstep))
            setShown(plankcraftquest4, true);
    }
}

void objectspawn::questScript(Family f) {
    PieceFamily& fam = family(f);
    if (keys::Quests.get() != fam.quest) return;
    conversionHints(f);
    int offer = 0;
    const int c = fam.counter;
    switch (f) {
    case Fence: {
        const int g = n(keys::grass), w = n(keys::wood), m = n(keys::nail);
        if (c <= 1 && g >= c + 1 && w >= c + 1 && m >= c + 1)
            offer = c + 1;
        else if (c == 2 && g >= 3 && w >= 3 && m >= 3)
            offer = 3;
        else if (c == 3 && !fam.lastOffered && g > 3 && w > 3 && m > 3)
            offer = 4;
        break;
    }
    case RoofFence: {
        const int g = n(keys::grass), w = n(keys::wood), m = n(keys::nail);
        if (c <= 1 && g >= c + 1 && w >= c + 1 && m > 0)
            offer = c + 1;
        else if (c == 2 && g >= 3 && w >= 3 && m > 0)
            offer = 3;
        else if (c == 3 && !fam.lastOffered && g > 3 && w > 3 && m > 0)
            offer = 4;
        break;
    }
    case Wall:
    case TopWall: {
        const int walls = n(keys::woodenwall);
        if (f == Wall) {
            if (walltextquest3) walltextquest3->text = std::to_string(walls) + "/3";
        } else {
            if (questnotxt) questnotxt->text = "8";
            if (walltextquest7) walltextquest7->text = std::to_string(walls) + "/4";
        }
        const int piece = c + 1;
        const bool last = piece == fam.pieces;
        if (piece <= fam.pieces && walls >= piece && !(last && fam.lastOffered)) offer = piece;
        break;
    }
    case RoofTop: {
        const int pieces = n(keys::raftpiece);
        const bool test[3] = {pieces > 0, pieces >= 2, pieces >= 3};
        for (int p = 0; p < 3 && !offer; ++p)
            if (!fam.called[std::size_t(p)] && test[p]) {
                fam.called[std::size_t(p)] = true;
                offer = p + 1;
            }
        break;
    }
    default:
        break;
    }
    if (!offer) return;
    if (offer == fam.pieces && f != RoofTop) fam.lastOffered = true;
    counting = offer;
    showGhost(f, offer);
}

void objectspawn::showGhost(Family f, int piece) {
    PieceFamily& fam = family(f);
    if (piece >= 1 && piece <= fam.pieces) {
        const std::size_t i = std::size_t(piece - 1);
        // The same piece comes again every 5 s until the counter moves on:
        // while it waits for the place button, or once it stands, the player
        // is not turned and held again.
        const bool waiting = offeredHeld && counting == piece && dw::isShown(fam.ghost[i]);
        if (!waiting && !dw::isShown(fam.built[i])) {
            setShown(fam.ghost[i], true);
            animate(fam.ghost[i]);
            turnPlayerTo(fam.ghost[i]);
            holdPlayer(true);
        }
    }
    // The place panel comes with a waiting ghost, never over a piece that stands.
    const bool waits = piece >= 1 && piece <= fam.pieces && dw::isShown(fam.ghost[std::size_t(piece - 1)]);
    dw::Ref<dw::GameObject>& step = placePanel(f);
    if (waits && !dw::isShown(step) && !dw::isShown(progresspanel) && !dw::isShown(invetorypanel) &&
        !(f == RoofTop && dw::isShown(nailstep)))
        setShown(step, true);
}

// --- the place button and what follows it

void objectspawn::placePiece(Family f) {
    PieceFamily& fam = family(f);
    if (keys::Quests.get() != fam.quest || counting < 1 || counting > fam.pieces) return;
    // Only the piece whose ghost waits: a second press, before or after it
    // stands, would build the next piece without its offer.
    const std::size_t offered = std::size_t(counting - 1);
    if (!dw::isShown(fam.ghost[offered]) || dw::isShown(fam.built[offered]) || placing) return;
    bool ok = true;
    switch (f) {
    case Wall:
    case TopWall: {
        const int walls = n(keys::woodenwall);
        ok = (counting == 1 && walls > 0) || (counting >= 2 && walls >= counting);
        if (ok) dw::log(counting == 1 ? "hel1" : counting == 2 ? "hel2" : "hel3");
        break;
    }
    case RoofTop:
        ok = n(keys::raftpiece) > counting - 1;
        break;
    default:
        break;
    }
    if (!ok) return;
    settling = counting; // the next offer may move `counting` on before this piece settles
    placing = true;
    HammerAnimations();
    static constexpr const char* built[] = {"ActivateFenceMesh", "ActivateWallsMesh", "ActivateRoofTopsMesh",
                                            "ActivateRoofTopFenceMesh", "ActivateTopWallsMesh"};
    invoke(built[f], steptimes::pieceAfterHammer);
}

void objectspawn::pieceBuilt(Family f) {
    PieceFamily& fam = family(f);
    if (keys::Quests.get() != fam.quest || settling < 1 || settling > fam.pieces) return;
    const std::size_t i = std::size_t(settling - 1);
    placing = false;
    if (f == RoofTop && n(keys::raftpiece) <= int(i)) return; // > 0, > 1, >= 3 for the three roofs
    const bool fenceLike = f == Fence || f == RoofFence;
    setShown(fam.built[i], true);
    // The piece stands: its ghost goes and its place panel closes.
    setShown(fam.ghost[i], false);
    setShown(placePanel(f), false);
    float settle = kSettle;
    if (fenceLike && settling == 4) {
        settle = kSettleLastFence;
    } else {
        if (fenceLike && settling == 1) setShown(fam.ghost[i], false);
        setShown(fam.sprite[i], false);
        setShown(fam.animSprite[i], true);
        animate(fam.animSprite[i]);
    }
    if (f == TopWall) dw::log(settling == 1 ? "this is " : "this is " + std::to_string(settling));
    static constexpr const char* panels[] = {"ShowFenceQuestBuildingPanel", "ShowWallQuestBuildingPanel",
                                             "ShowRoofTopQuestBuildingPanel", "ShowRoofTopFenceQuestBuildingPanel",
                                             "ShowTopWallQuestBuildingPanel"};
    static constexpr const char* settles[] = {"FenceDelay", "WallDelay", "RoofTopDelay", "RoofFenceDelay",
                                              "TopWallDelay"};
    static constexpr const char* sprites[] = {"ActivateFenceMeshAnimations", "ActivateWallMeshAnimations",
                                              "ActivateRoofTopMeshAnimations", "ActivateRoofTopFenceMeshAnimations",
                                              "ActivateTopWallMeshAnimations"};
    invoke(panels[f], steptimes::buildingPanel);
    invoke(settles[f], settle);
    winParticles();
    invoke(sprites[f], steptimes::pieceSprite);
    holdPlayer(false);
    // The piece stands: the family's counter moves on to the next piece.
    if (f != RoofTop) nextPiece(f);
}

void objectspawn::pieceSprites(Family f) {
    PieceFamily& fam = family(f);
    if (keys::Quests.get() != fam.quest || settling < 1 || settling > fam.pieces) return;
    const int p = settling;
    bool on = false;
    int sprite = p;
    switch (f) {
    case Fence:
    case RoofFence: {
        const bool tests[4] = {n(keys::plank) > 1, n(keys::grass) > 0, n(keys::wood) > 0, n(keys::metal) > 0};
        on = tests[p - 1];
        break;
    }
    case Wall:
        on = n(keys::wood) > (p == 3 ? 2 : p - 1);
        break;
    case TopWall:
        on = n(keys::wood) > p - 1;
        if (p >= 3) sprite = 3;
        break;
    case RoofTop:
        on = n(keys::raftpiece) > 0;
        break;
    default:
        break;
    }
    if (!on) return;
    setShown(fam.animSprite[std::size_t(sprite - 1)], true);
    animate(fam.animSprite[std::size_t(sprite - 1)]);
}

void objectspawn::pieceSettle(Family f) {
    PieceFamily& fam = family(f);
    if (keys::Quests.get() != fam.quest || settling < 1 || settling > fam.pieces) return;
    const int p = settling;
    const std::size_t i = std::size_t(p - 1);
    bool settle = false;
    switch (f) {
    case Fence: {
        const bool tests[4] = {n(keys::plank) > 1, n(keys::grass) > 0, n(keys::wood) > 0, n(keys::metal) > 0};
        settle = tests[i];
        break;
    }
    case RoofFence: {
        const int need = p == 4 ? 4 : p;
        settle = n(keys::wood) >= need && n(keys::grass) >= need && n(keys::nail) >= need;
        break;
    }
    case Wall:
        settle = n(keys::woodenwall) > p - 1;
        break;
    case TopWall: {
        const bool tests[4] = {n(keys::plank) > 2, n(keys::leaves) > 2, n(keys::wood) > 0, n(keys::wood) > 0};
        settle = tests[i];
        break;
    }
    case RoofTop:
        settle = n(keys::raftpiece) > p - 1;
        break;
    default:
        break;
    }
    if (!settle) return;
    const bool fenceLike = f == Fence || f == RoofFence;
    setShown(fam.animSprite[p == 4 && fenceLike ? 2 : i], false);
    if (!(p == 4 && fenceLike)) setShown(fam.sprite[i], true);
    if (fenceLike) setShown(fam.ghost[i], false);
    setShown(fam.built[i], true);
}

void objectspawn::nextPiece(Family f) {
    PieceFamily& fam = family(f);
    if ((f == RoofFence || f == TopWall) && keys::Quests.get() != fam.quest) return;
    fam.counter = fam.counter + 1 > fam.pieces - 1 ? fam.pieces - 1 : fam.counter + 1;
}

void objectspawn::IncrementFenceCounter2() {
    for (const auto& k : {keys::crates, keys::plank, keys::barrels, keys::metal}) k.add(1);
}

// `piece` must be 1 to 4, as it indexes the sprites and the delay names without a check.
void objectspawn::fenceSpriteAnimation(int piece) {
    PieceFamily& fam = family(Fence);
    setShown(fam.animSprite[std::size_t(piece - 1)], true);
    animate(fam.animSprite[std::size_t(piece - 1)]);
    static constexpr const char* delays[] = {"FenceSprite1Delay", "FenceSprite2Delay", "FenceSprite3Delay",
                                             "FenceSprite4Delay"};
    invoke(delays[piece - 1], steptimes::spriteSettle);
}

// Both numbers are one-based and separate, so the moving sprite of one piece can give way to the
// still sprite of another.
void objectspawn::spriteStill(Family f, int animPiece, int stillPiece) {
    PieceFamily& fam = family(f);
    setShown(fam.animSprite[std::size_t(animPiece - 1)], false);
    setShown(fam.sprite[std::size_t(stillPiece - 1)], true);
}

// --- completion hints

void objectspawn::OnItemsofQuest5() {
    if (keys::Quests.get() == 5 && questBuildable(5)) setShown(Step12, true);
}

void objectspawn::OnItemsComplitionofQuest7() {
    if (keys::Quests.get() != 7) return;
    dw::log("hellloo");
    if (questBuildable(7)) setShown(Step12, true);
}

void objectspawn::OnFourthQuestCompleting() {
    if (keys::Quests.get() == 4 && questBuildable(4)) setShown(Step15, true);
}

void objectspawn::completionHint() {
    if (completionHintGiven || !questBuildable(valueOfquest)) return;
    // Once a scene: closed with its OK, it does not come back while the player gathers on.
    completionHintGiven = true;
    switch (valueOfquest) {
    case 1:
        QuestTwoComplete();
        break;
    case 2:
        QuestThreeComplete();
        break;
    case 3:
        QuestFourComplete();
        break;
    case 4:
        OnFourthQuestCompleting();
        break;
    case 5:
        OnItemsofQuest5();
        break;
    case 7:
        OnItemsComplitionofQuest7();
        break;
    default:
        break; // the other quests have their build button alone
    }
}

// --- the build button

bool objectspawn::questBuildable(int quest) {
    // Its own build test holds, and its build has not been done yet (after it
    // the next start of the scene goes on).
    return keys::Value.get() == quest && quests::buildRequirementMet(quest, quest);
}

void objectspawn::buildButtonGating() {
    // Usable exactly while the requirement is met, at every quest index.
    if (dw::Button* b = hammerbtn.get()) b->interactable = questBuildable(valueOfquest);
}

void objectspawn::ActivehammerButton() {
    if (questBuildable(valueOfquest)) setShown(hammernewbt, true);
}

void objectspawn::QuestFifthCompleting() {
    if (valueOfquest != 5) return;
    if (!fifthLogged) {
        fifthLogged = true;
        dw::log("helllll");
    }
    if (qustfith) return;
    if (n(keys::nail) >= 4 && n(keys::grass) >= 4 && n(keys::wood) >= 4) {
        qustfith = true;
        dw::log("helllll00000");
        setShown(hammernewbt, true);
    }
}

} // namespace game
