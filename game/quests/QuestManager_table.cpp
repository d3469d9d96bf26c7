// The quest table: what each quest asks for, and the per-frame display of it.
#include "game/quests/QuestManager.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>

namespace game {

using dw::Prefs::getInt;

namespace {

// Takes the right-hand side as text, so a label can show a fixed total instead of a target field.
void writeCountOver(const QuestManager::Labels& labels, int count, const std::string& over) {
    for (const auto& ref : labels)
        if (dw::Label* l = ref.get()) l->text = std::to_string(count) + "/" + over;
}

void writeCountOver(const QuestManager::Labels& labels, const Key<int>& counter, int target) {
    writeCountOver(labels, counter.get(), std::to_string(target));
}

void showEach(const QuestManager::Objects& objects, bool on) {
    for (const auto& o : objects) dw::setShown(o, on);
}

} // namespace

// The enumerator's value is the index, so the fields must stand in the order of quests::Target:
// value 3 gives NWoods. A new target needs its field added at the same place. The result is a
// pointer to member, which the caller applies to its own instance.
int QuestManager::*QuestManager::targetField(quests::Target t) {
    static constexpr std::array<int QuestManager::*, quests::kTargetCount> fields{
        &QuestManager::NBarrels,  &QuestManager::Ncloth,  &QuestManager::NGrasses,    &QuestManager::NWoods,
        &QuestManager::Nplanks,   &QuestManager::NBushes, &QuestManager::NLeaves,     &QuestManager::Ncrates,
        &QuestManager::Nmetal,    &QuestManager::NiceBox, &QuestManager::Nwoodenwall, &QuestManager::Nnails,
        &QuestManager::Nraftpiece};
    return fields[std::size_t(t)];
}

// A need holds the field, not the amount. QuestBuild therefore tests and subtracts what the field
// holds at the press: the value setTargets wrote for the current quest, or else the scene's own. A
// step without a row gives an empty list, which QuestBuild takes as nothing to build.
std::vector<QuestManager::Need> QuestManager::needsOfStep(int step) {
    std::vector<Need> needs;
    if (const quests::QuestRow* row = quests::questRow(step))
        for (quests::Target t : row->builds) needs.push_back({quests::counterOf(t), targetField(t)});
    return needs;
}

dw::Image* QuestManager::fillOf(int quest) const {
    const std::array<const dw::Ref<dw::Image>*, 10> fills{
        &fillerimages1, &fillerimages2, &fillerimages3, &fillerimages4, &fillerimages5,
        &fillerimages6, &fillerimages7, &fillerimages8, &fillerimages9, &fillerimages10};
    // The row check guards the index below, so the quest table may not grow past ten rows without
    // more fill images here.
    if (!quests::questRow(quest)) return nullptr;
    return fills[std::size_t(quest)]->get();
}

void QuestManager::update() {
    showQuestPanel();
    // Comes before the labels, the quest-two check and the hammer hint, which all read the target
    // fields. Run later, the first frame would use the scene's values instead of the quest's.
    setTargets();
    updateFill();
    writeLabels();
    showQuestTwo();
    lockTorch();
    hammerHint();
    showRaftLevel();
    showTicks();
}

void QuestManager::showQuestPanel() {
    // An index past the end of the list matches no panel, so all of them are hidden.
    for (std::size_t i = 0; i < Quests.size(); ++i) dw::setShown(Quests[i], int(i) == valueOfquest);
}

void QuestManager::setTargets() {
    // Quest 10 and above asks for nothing; targets a quest does not set keep their scene values.
    if (const quests::QuestRow* row = quests::questRow(valueOfquest))
        for (const quests::TargetValue& s : row->sets) this->*targetField(s.target) = s.value;
}

void QuestManager::updateFill() {
    dw::Image* fill = fillOf(valueOfquest);
    const quests::QuestRow* row = quests::questRow(valueOfquest);
    if (!fill || !row) return;
    // A quest with a fill counter takes its fill from a list indexed by the count. With four
    // entries, counts 0 to 3 set the fill and a count of 4 leaves it as it was.
    if (row->fillCounter) {
        const int n = getInt(row->fillCounter);
        if (n >= 0 && std::size_t(n) < row->fillByCount.size()) fill->fillAmount = row->fillByCount[std::size_t(n)];
        return;
    }
    // Equalities: holding more than a target does not count.
    int met = 0;
    for (const quests::TargetValue& s : row->sets)
        if (getInt(quests::counterOf(s.target)) == s.value) ++met;
    // With three targets, all three met gives 1, and one or two give 0.5. With none met the fill
    // is not written and keeps its last amount, so it does not drop back to 0 here.
    if (met == int(row->sets.size()))
        fill->fillAmount = 1;
    else if (met > 0)
        fill->fillAmount = 0.5f;
}

void QuestManager::writeLabels() {
    writeCountOver(woodenwall, keys::woodenwall, Nwoodenwall);
    writeCountOver(woodenwall2, keys::woodenwall, Nwoodenwall);
    writeCountOver(raftpiece, keys::raftpiece, Nraftpiece);
    writeCountOver(cloth, keys::cloth, Ncloth);
    writeCountOver(Grasses, keys::grass, NGrasses);
    writeCountOver(Woods, keys::wood, NWoods);
    writeCountOver(planks, keys::plank, Nplanks);
    writeCountOver(metal, keys::metal, Nmetal);
    writeCountOver(icebox, keys::IceBox, NiceBox);
    // The two nail labels show fixed totals; the amount that is tested is Nnails.
    writeCountOver(nails, keys::nail.get(), "80");
    writeCountOver(nails1, keys::nail.get(), "40");
}

void QuestManager::showQuestTwo() {
    // Value is the step the next build will test. QuestBuild advances it at once, while
    // valueOfquest waits for the next scene start, so the two can differ during a completion
    // sequence. This step only ever shows the object and does not hide it again.
    if (keys::Value.get() == 2 && keys::wood.get() >= NWoods && keys::grass.get() >= NGrasses &&
        keys::nail.get() >= Nnails)
        dw::setShown(Questtwo, true);
}

void QuestManager::lockTorch() {
    const bool unlocked = quests::torchUnlocked(valueOfquest);
    if (dw::Button* b = torch.get()) {
        b->interactable = unlocked;
        // The graphic stops taking raycasts as well, so a locked torch button does not catch
        // touches.
        if (dw::Graphic* g = b->graphic()) g->raycastTarget = unlocked;
    }
    dw::setShown(unlocktorch, !unlocked);
}

void QuestManager::hammerHint() {
    // One short count or one other hint is enough to take the hint down. This is tested every
    // frame, so the hint returns by itself when the other one goes, unless HammarT is already 1.
    if (keys::plank.get() < Nplanks || keys::bush.get() < NBushes || keys::metal.get() < Nmetal || otherHintShowing()) {
        dw::setShown(HammarT, false);
        Checkhammar = false;
    } else if (keys::HammarT.get() != 1) {
        dw::setShown(HammarT, true);
        Checkhammar = true;
    }
}

void QuestManager::showRaftLevel() {
    const std::string level = std::to_string(quests::shownAs(valueOfquest));
    for (const auto& ref : RaftLevel)
        if (dw::Label* l = ref.get()) l->text = level;
    // Both image lists go by the raw index, while the label above shows the number from shownAs.
    for (std::size_t i = 0; i < RaftLevelimagep.size(); ++i) dw::setShown(RaftLevelimagep[i], int(i) == valueOfquest);
    for (std::size_t i = 0; i < RaftLevelimagec.size(); ++i) dw::setShown(RaftLevelimagec[i], int(i) == valueOfquest);
}

// A tick means that at least one piece is held, not that the quest's target is met: a count of 1
// shows it even when more are needed.
void QuestManager::showTicks() {
    showEach(tickleave, keys::leaves.get() > 0);
    showEach(tickcrate, keys::crates.get() > 0);
    showEach(tickwood, keys::plank.get() > 0);
    showEach(tickclot, keys::cloth.get() > 0);
    showEach(tickmetal, keys::metal.get() > 0);
    showEach(tickbush, keys::bush.get() > 0);
    showEach(tickbarrel, keys::barrels.get() > 0);
    showEach(tickplank, keys::wood.get() > 0);
    showEach(tickrope, keys::grass.get() > 0);
}

} // namespace game
