// The quest table: what each quest asks for, and the per-frame display of it.
#include "game/quests/QuestManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>

namespace game {

using dw::Prefs::getInt;

namespace {


// Quests with one counter fill by its exact count: entry n is the fill at count n.
struct CountFill {
    const char* counter;
    std::vector<float> fills;
};

const CountFill* countFillOf(int quest) {
    static const CountFill raftFloor{"raftpiece", {0, 0.25f, 0.5f, 0.75f, 1}};
    static const CountFill walls{"woodenwall", {0, 0.325f, 0.65f, 1}};
    static const CountFill roofTop{"raftpiece", {0, 0.335f, 0.65f, 1}};
    static const CountFill topWall{"wood", {0, 0.325f, 0.65f, 1}};
    switch (quest) {
    case 0:
        return &raftFloor;
    case 3:
        return &walls;
    case 4:
        return &roofTop;
    case 7:
        return &topWall;
    default:
        return nullptr;
    }
}

// Quests with several counters fill to 1 when each equals its target and to
// 0.5 when at least one does. Equalities: holding more does not count.
struct Goal {
    const char* counter;
    int target;
};

std::vector<Goal> goalsOf(int quest) {
    switch (quest) {
    case 1:
    case 5:
        return {{"grass", 4}, {"nail", 4}, {"wood", 4}};
    case 2:
        return {{"grass", 2}, {"nail", 2}, {"wood", 2}};
    case 6:
        return {{"metal", 3}, {"grass", 4}, {"wood", 3}};
    case 8:
        return {{"cloth", 5}, {"grass", 5}, {"wood", 5}};
    case 9:
        return {{"metal", 15}, {"wood", 10}};
    default:
        return {};
    }
}

void writeCountOver(const QuestManager::Labels& labels, int count, const std::string& over) {
    for (const auto& ref : labels)
        if (dw::Label* l = ref.get()) l->text = std::to_string(count) + "/" + over;
}

void writeCountOver(const QuestManager::Labels& labels, const char* counter, int target) {
    writeCountOver(labels, getInt(counter), std::to_string(target));
}

void showEach(const QuestManager::Objects& objects, bool on) {
    for (const auto& o : objects) dw::setShown(o, on);
}

} // namespace

std::vector<QuestManager::Need> QuestManager::needsOfStep(int step) {
    switch (step) {
    case 0:
    case 4:
        return {{"raftpiece", &QuestManager::Nraftpiece}};
    case 1:
    case 2:
    case 5:
        return {{"wood", &QuestManager::NWoods}, {"grass", &QuestManager::NGrasses}, {"nail", &QuestManager::Nnails}};
    case 3:
        return {{"woodenwall", &QuestManager::Nwoodenwall}};
    case 6:
        return {{"wood", &QuestManager::NWoods}, {"grass", &QuestManager::NGrasses}, {"metal", &QuestManager::Nmetal}};
    case 7:
        return {{"wood", &QuestManager::NWoods}, {"cloth", &QuestManager::Ncloth}, {"metal", &QuestManager::Nmetal}};
    case 8:
        return {{"wood", &QuestManager::NWoods}, {"cloth", &QuestManager::Ncloth}, {"grass", &QuestManager::NGrasses}};
    case 9:
        return {{"wood", &QuestManager::NWoods}, {"metal", &QuestManager::Nmetal}};
    default:
        return {};
    }
}

dw::Image* QuestManager::fillOf(int quest) const {
    const std::array<const dw::Ref<dw::Image>*, 10> fills{
        &fillerimages1, &fillerimages2, &fillerimages3, &fillerimages4, &fillerimages5,
        &fillerimages6, &fillerimages7, &fillerimages8, &fillerimages9, &fillerimages10};
    if (quest < 0 || quest > 9) return nullptr;
    return fills[std::size_t(quest)]->get();
}

void QuestManager::update() {
    showQuestPanel();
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
    for (std::size_t i = 0; i < Quests.size(); ++i) dw::setShown(Quests[i], int(i) == valueOfquest);
}

void QuestManager::setTargets() {
    switch (valueOfquest) {
    case 0:
        Nraftpiece = 4;
        break;
    case 1:
    case 5:
        NGrasses = NWoods = Nnails = 4;
        break;
    case 2:
        NGrasses = NWoods = Nnails = 2;
        break;
    case 3:
        Nwoodenwall = 3;
        break;
    case 4:
        Nraftpiece = 3;
        break;
    case 6:
        Nmetal = 3;
        NGrasses = 4;
        NWoods = 3;
        break;
    case 7:
        Nwoodenwall = 4;
        break; // build step 7 tests wood, cloth and metal by their scene values
    case 8:
        Ncloth = NGrasses = NWoods = 5;
        break;
    case 9:
        Nmetal = 15;
        NWoods = 10;
        break;
    default:
        break; // quest 10 and above asks for nothing
    }
}

void QuestManager::updateFill() {
    dw::Image* fill = fillOf(valueOfquest);
    if (!fill) return;
    if (const CountFill* byCount = countFillOf(valueOfquest)) {
        const int n = getInt(byCount->counter);
        if (n >= 0 && std::size_t(n) < byCount->fills.size()) fill->fillAmount = byCount->fills[std::size_t(n)];
        return;
    }
    const auto goals = goalsOf(valueOfquest);
    if (goals.empty()) return;
    int met = 0;
    for (const Goal& g : goals)
        if (getInt(g.counter) == g.target) ++met;
    if (met == int(goals.size()))
        fill->fillAmount = 1;
    else if (met > 0)
        fill->fillAmount = 0.5f;
}

void QuestManager::writeLabels() {
    writeCountOver(woodenwall, "woodenwall", Nwoodenwall);
    writeCountOver(woodenwall2, "woodenwall", Nwoodenwall);
    writeCountOver(raftpiece, "raftpiece", Nraftpiece);
    writeCountOver(cloth, "cloth", Ncloth);
    writeCountOver(Grasses, "grass", NGrasses);
    writeCountOver(Woods, "wood", NWoods);
    writeCountOver(planks, "plank", Nplanks);
    writeCountOver(metal, "metal", Nmetal);
    writeCountOver(icebox, "IceBox", NiceBox);
    writeCountOver(nails, getInt("nail"), "80");
    writeCountOver(nails1, getInt("nail"), "40");
}

void QuestManager::showQuestTwo() {
    if (getInt("Value") == 2 && getInt("wood") >= NWoods && getInt("grass") >= NGrasses && getInt("nail") >= Nnails)
        dw::setShown(Questtwo, true);
}

void QuestManager::lockTorch() {
    const bool unlocked = valueOfquest > 1;
    if (dw::Button* b = torch.get()) {
        b->interactable = unlocked;
        if (dw::Graphic* g = b->graphic()) g->raycastTarget = unlocked;
    }
    dw::setShown(unlocktorch, valueOfquest < 2);
}

void QuestManager::hammerHint() {
    if (getInt("plank") < Nplanks || getInt("bush") < NBushes || getInt("metal") < Nmetal || otherHintShowing()) {
        dw::setShown(HammarT, false);
        Checkhammar = false;
    } else if (getInt("HammarT") != 1) {
        dw::setShown(HammarT, true);
        Checkhammar = true;
    }
}

void QuestManager::showRaftLevel() {
    const std::string level = std::to_string(dw::saturatingAdd(valueOfquest, 1));
    for (const auto& ref : RaftLevel)
        if (dw::Label* l = ref.get()) l->text = level;
    for (std::size_t i = 0; i < RaftLevelimagep.size(); ++i) dw::setShown(RaftLevelimagep[i], int(i) == valueOfquest);
    for (std::size_t i = 0; i < RaftLevelimagec.size(); ++i) dw::setShown(RaftLevelimagec[i], int(i) == valueOfquest);
}

void QuestManager::showTicks() {
    showEach(tickleave, getInt("leaves") > 0);
    showEach(tickcrate, getInt("crates") > 0);
    showEach(tickwood, getInt("plank") > 0);
    showEach(tickclot, getInt("cloth") > 0);
    showEach(tickmetal, getInt("metal") > 0);
    showEach(tickbush, getInt("bush") > 0);
    showEach(tickbarrel, getInt("barrels") > 0);
    showEach(tickplank, getInt("wood") > 0);
    showEach(tickrope, getInt("grass") > 0);
}

} // namespace game
