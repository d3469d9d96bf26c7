// The quest map and the spawner's start, as the gameplay scene builds them
// from the quest rows: each panel lists what its quest collects and converts,
// and each quest's start runs the calls its row schedules.
#include "game/quests/QuestManager.h"
#include "game/shared/QuestTable.h"
#include "platform/ui/Label.h"
#include "tests/game/sea/SeaSceneFixture.h"

#include <string>
#include <vector>

namespace seatest {

namespace {

// A slot as "icon", with "#" when it counts over a label, "+" when it ticks
// and "xN" for a fixed target.
std::vector<std::string> slotsOf(dw::GameObject* row) {
    std::vector<std::string> out;
    if (!row) return out;
    for (dw::GameObject* slot : row->children()) {
        std::string s = slot->name();
        for (dw::GameObject* c : slot->children()) {
            if (c->name() == "count") s += "#";
            if (c->name() == "tick") s += "+";
            if (c->name() == "target")
                if (auto* l = c->getComponent<dw::Label>()) s += " " + l->text;
        }
        out.push_back(s);
    }
    return out;
}

class QuestMap : public SeaScene {
protected:
    dw::GameObject& panel(int quest) {
        auto* q = world.findComponent<game::QuestManager>();
        return *q->Quests.at(std::size_t(quest)).get();
    }
    std::vector<std::string> row(int quest, const char* name) {
        for (dw::GameObject* c : panel(quest).children())
            if (c->name() == name) return slotsOf(c);
        return {};
    }
};

} // namespace

TEST_F(QuestMap, EachPanelListsWhatItsQuestCollectsAndConverts) {
    struct Case {
        int quest;
        std::vector<std::string> collect, convert;
    };
    const std::vector<std::string> six = {"leaves+", "bush+", "crates+", "plank+", "barrel+", "metal+"};
    const Case cases[] = {
        {0, {"crates+", "plank+", "barrel+"}, {"raftpiece#"}},
        {1, six, {"rope+#", "wood+#", "nail x4"}},
        {2, six, {"rope+#", "wood+#", "nail x2"}},
        {3, {"crates+", "plank+", "barrel+", "metal+"}, {"woodenwall#"}},
        {4, {"crates+", "plank+", "barrel+"}, {"raftpiece#"}},
        {5, six, {"rope+#", "wood+#", "nail x4"}},
        {6, {"leaves+", "bush+", "crates+", "plank+", "barrel+", "metal+#"}, {"rope+#", "wood+#"}},
        {7, {"crates+", "plank+", "barrel+", "metal+#", "cloth+#"}, {"wood+#", "woodenwall#"}},
        {8, {"leaves+", "bush+", "crates+", "plank+", "barrel+", "cloth+#"}, {"rope+#", "wood+#"}},
        {9, {"crates+", "plank+", "barrel+", "metal+#"}, {"wood+#"}},
        {10, {}, {}},
    };
    load(0);
    for (const Case& c : cases) {
        EXPECT_EQ(row(c.quest, "collect"), c.collect) << "quest " << c.quest;
        EXPECT_EQ(row(c.quest, "convert"), c.convert) << "quest " << c.quest;
    }
    // Past the last row: the final look.
    EXPECT_NE(world.findIncludingInactive("finallook"), nullptr);
    // The two wooden-wall panels count on labels of their own, both written each frame.
    auto* q = world.findComponent<game::QuestManager>();
    EXPECT_EQ(q->woodenwall.size(), 1u);
    EXPECT_EQ(q->woodenwall2.size(), 1u);
}

// Every row against the scene: its panel's nail target is the row's, each
// collected kind counts exactly when the build takes it, and the scene start
// at the quest runs every call the row schedules, resets its counters and
// shows the guide it names (where the scene builds one).
TEST_F(QuestMap, EveryRowsScheduleAndPanelAreWhatTheSceneBuilds) {
    using game::quests::Target;
    const auto& rows = game::quests::questTable();
    for (int quest = 0; quest < int(rows.size()); ++quest) {
        const auto& r = rows[std::size_t(quest)];
        for (Target t : r.resetsAtStart) dw::Prefs::setInt(game::quests::counterOf(t), 9);
        load(quest);
        for (const auto& call : r.schedule) {
            EXPECT_TRUE(spawner().isInvoking(call.op)) << "quest " << quest << ": " << call.op;
        }
        for (Target t : r.resetsAtStart) {
            EXPECT_EQ(dw::Prefs::getInt(game::quests::counterOf(t)), 0)
                << "quest " << quest << ": " << game::quests::counterOf(t);
        }
        if (auto* g = spawner().guide(r.shows); g && *g) {
            EXPECT_TRUE((*g)->activeSelf()) << "quest " << quest;
        }
        if (auto* g = spawner().guide(r.hides); g && *g) {
            EXPECT_FALSE((*g)->activeSelf()) << "quest " << quest;
        }

        const auto collect = row(quest, "collect");
        ASSERT_EQ(collect.size(), r.collect.size()) << "quest " << quest;
        for (std::size_t i = 0; i < r.collect.size(); ++i) {
            EXPECT_EQ(collect[i].back() == '#', game::quests::buildTakes(r, r.collect[i]))
                << "quest " << quest << ": " << collect[i];
        }
        const auto convert = row(quest, "convert");
        ASSERT_EQ(convert.size(), game::quests::convertSlots(r).size()) << "quest " << quest;
        for (const std::string& s : convert) {
            if (s.rfind("nail", 0) == 0) {
                EXPECT_EQ(s, "nail x" + std::to_string(game::quests::targetAt(quest, Target::Nnails)));
            }
        }
    }
}

} // namespace seatest
