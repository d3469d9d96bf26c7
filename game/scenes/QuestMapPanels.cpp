// The quest map: the raft level, the list of the ten levels with the current
// one marked, and the panel of each quest: what to collect (ticked once held)
// and what to convert (the count over the target), and the quest's fill.
#include "game/quests/QuestManager.h"
#include "game/quests/QuestMap.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/QuestSceneBuilders.h"
#include "game/shared/QuestTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace game::ladder {

namespace {

using Objects = QuestManager::Objects;
using Labels = QuestManager::Labels;

// One item of a quest panel: its icon, the tick shown once it is held, and
// the label that shows its count over the quest's target (or a fixed target
// where no label of the ladder counts it).
struct Slot {
    // Serves both as the slot object's name and as the icon key in slotRow. Only the pointer is
    // kept, so the text has to outlive the layout; the literals used below do.
    const char* kind;
    // Null means that no tick is built. Both list pointers refer to lists inside QuestManager, so
    // a Slot owns nothing and is only needed while its panel is being built.
    Objects* ticks = nullptr;
    Labels* counts = nullptr;
    // Read only when counts is null, and drawn only when above zero.
    int fixedTarget = 0;
};

// The order in each vector is the order on screen, left to right.
struct QuestLayout {
    std::vector<Slot> collect, convert;
};

// The slot a collected kind takes; the build's kinds show their count too.
Slot collectSlot(QuestManager& q, quests::Target t, bool counted) {
    using enum quests::Target;
    // Only metal and cloth look at `counted`; the other kinds show a tick without a number. A
    // target with no case of its own gets just an icon, with neither tick nor label.
    switch (t) {
    case NLeaves:
        return {"leaves", &q.tickleave};
    case NBushes:
        return {"bush", &q.tickbush};
    case Ncrates:
        return {"crates", &q.tickcrate};
    case Nplanks:
        return {"plank", &q.tickwood};
    case NBarrels:
        return {"barrel", &q.tickbarrel};
    case Nmetal:
        return {"metal", &q.tickmetal, counted ? &q.metal : nullptr};
    case Ncloth:
        return {"cloth", &q.tickclot, counted ? &q.cloth : nullptr};
    default:
        return {quests::counterOf(t)};
    }
}

// The slot a converted item takes. The second panel with wooden walls (the
// top wall) counts them on a label of its own.
Slot convertSlot(QuestManager& q, int quest, quests::Target t, bool secondWall) {
    using enum quests::Target;
    switch (t) {
    case NGrasses:
        return {"rope", &q.tickrope, &q.Grasses};
    case NWoods:
        return {"wood", &q.tickplank, &q.Woods};
    case Nnails:
        // No label list follows nails, so the quest's target is read once here and written as
        // fixed text, such as "x4" for a target of 4.
        return {"nail", nullptr, nullptr, quests::targetAt(quest, Nnails)};
    case Nraftpiece:
        return {"raftpiece", nullptr, &q.raftpiece};
    case Nwoodenwall:
        // The two wall lists stay apart so that each panel's label can be given its own number.
        return {"woodenwall", nullptr, secondWall ? &q.woodenwall2 : &q.woodenwall};
    default:
        return {quests::counterOf(t)};
    }
}

// Gives two empty lists when the quest has no row in the table.
QuestLayout layoutOf(QuestManager& q, int quest) {
    const quests::QuestRow* row = quests::questRow(quest);
    if (!row) return {};
    QuestLayout out;
    for (quests::Target t : row->collect) out.collect.push_back(collectSlot(q, t, quests::buildTakes(*row, t)));
    // A wall counts as the second one once q.woodenwall already holds a label. slotRow adds that
    // label, so the earlier wall panel must be fully built before this one is laid out; building
    // panels out of order would swap the two lists.
    for (quests::Target t : quests::convertSlots(*row))
        out.convert.push_back(convertSlot(q, quest, t, t == quests::Target::Nwoodenwall && !q.woodenwall.empty()));
    return out;
}

void slotRow(dw::GameObject& panel, const std::string& rowName, float y, const std::vector<Slot>& slots) {
    dw::GameObject& row = ui::node(rowName, panel, at(dw::Anchor::Top, 0, y, 760, 140));
    // The step between slot centres: a slot is 108 wide, which leaves a gap of 8. Six slots span
    // 688 of the row's 760; a seventh would stick out.
    const float width = 116;
    // Centres the row about its middle: three slots give -116, so they stand at -116, 0 and 116,
    // and a single slot stands at 0. With no slots the value is meaningless, but the loop below
    // never reads it.
    const float left = -0.5f * width * float(slots.size() - 1);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        dw::GameObject& slot = ui::node(s.kind, row, at(dw::Anchor::Top, left + width * float(i), 0, 108, 136));
        ui::image(slot, ui::frame(108, 136)).raycastTarget = false;
        ui::icon("icon", slot, at(dw::Anchor::Top, 0, 10, 76, 76), s.kind);
        if (s.ticks) {
            auto& tick =
                ui::picture("tick", slot, at(dw::Anchor::TopRight, -2, 2, 40, 40), art::icon(art::Icon::Check, 96));
            // Hidden from the start, yet kept in the manager's list so it can be shown later.
            tick.gameObject().setActive(false);
            s.ticks->push_back(&tick.gameObject());
        }
        if (s.counts) {
            // "0/0" is a placeholder; the label goes into the manager's list so the real count can
            // be written to it.
            s.counts->push_back(
                &ui::label("count", slot, at(dw::Anchor::Bottom, 0, -6, 100, 36), "0/0", ui::textStyle(26, true)));
        } else if (s.fixedTarget > 0) {
            ui::label("target", slot, at(dw::Anchor::Bottom, 0, -6, 100, 36), "x" + std::to_string(s.fixedTarget),
                      ui::textStyle(26, true));
        }
    }
}

// Quests count from 0 but the bar names from 1, so quest 0 gets "fillerimages1", matching the
// manager's field.
dw::Image& fillBar(dw::GameObject& panel, int quest) {
    dw::GameObject& back = ui::node("progress", panel, at(dw::Anchor::Bottom, 0, -26, 600, 34));
    ui::image(back, art::panel(600, 34, 17, dw::Color(0, 0, 0, 0.5f), ui::kGold, 2)).raycastTarget = false;
    return ui::filler(ui::fill("fillerimages" + std::to_string(quest + 1), back, 4), dw::Color(0.45f, 0.86f, 0.42f, 1),
                      0);
}

void questPanel(Build& b, dw::GameObject& quests, int quest) {
    QuestManager& q = b.q;
    dw::GameObject& panel = ui::node(std::to_string(quest), quests, at(dw::Anchor::Center, 0, 0, 780, 520));
    // Added before the early return below, so the final look is in the list too and a panel's
    // index equals its quest number.
    q.Quests.push_back(&panel);
    if (!quests::questRow(quest)) {
        // wireTexts later finds this label by its object name, as it does the level names and
        // headings below; renaming one cuts it off from its translated text.
        ui::label("finallook", panel, at(dw::Anchor::Top, 0, 10, 700, 56), "Final look", ui::textStyle(40, true))
            .color = ui::kGold;
        ui::picture("done", panel, at(dw::Anchor::Center, 0, 10, 220, 220), art::icon(art::Icon::Check, 128));
        return;
    }
    const std::string level = "Level" + std::to_string(quest + 1);
    ui::label(level, panel, at(dw::Anchor::Top, 0, 6, 700, 50), level, ui::textStyle(38, true)).color = ui::kGold;
    const QuestLayout layout = layoutOf(q, quest);
    ui::label("HeadingCollectable", panel, at(dw::Anchor::Top, 0, 62, 700, 36), "Collectable items",
              ui::textStyle(28, false));
    slotRow(panel, "collect", 100, layout.collect);
    ui::label("HeadingConvertable", panel, at(dw::Anchor::Top, 0, 250, 700, 36), "Convertible items",
              ui::textStyle(28, false));
    slotRow(panel, "convert", 288, layout.convert);

    dw::Image& fill = fillBar(panel, quest);
    // Pairs quest numbers with the manager's separately named fields: quest 0 fills fillerimages1,
    // quest 9 fillerimages10.
    dw::Ref<dw::Image>* fills[] = {&q.fillerimages1, &q.fillerimages2, &q.fillerimages3, &q.fillerimages4,
                                   &q.fillerimages5, &q.fillerimages6, &q.fillerimages7, &q.fillerimages8,
                                   &q.fillerimages9, &q.fillerimages10};
    // A quest beyond the tenth still gets a bar on its panel, but no field refers to it.
    if (std::size_t(quest) < std::size(fills)) *fills[quest] = &fill;
}

void levelList(Build& b, dw::GameObject& card) {
    QuestManager& q = b.q;
    dw::GameObject& list = ui::node("levels", card, at(dw::Anchor::TopLeft, 24, 84, 270, 512));
    const int count = int(quests::questTable().size());
    // Runs one past the last level, and that extra row is the "coming soon" line. With ten levels
    // the eleventh row starts at 460 and ends at 502, just inside the list's height of 512.
    for (int i = 0; i <= count; ++i) {
        dw::GameObject& row =
            ui::node("levelRow" + std::to_string(i + 1), list, at(dw::Anchor::Top, 0, float(i) * 46, 260, 42));
        if (i < count) {
            auto& mark = ui::picture("RaftLevelimagep", row, at(dw::Anchor::Center, 0, 0, 260, 42), ui::frame(260, 42));
            // Added in level order, so index 0 is the frame around "Level1".
            q.RaftLevelimagep.push_back(&mark.gameObject());
            const std::string level = "Level" + std::to_string(i + 1);
            ui::label(level, row, at(dw::Anchor::Center, 0, 0, 240, 38), level, ui::textStyle(26, true));
        } else {
            ui::label("Comingsoon", row, at(dw::Anchor::Center, 0, 0, 240, 38), "Coming soon", ui::textStyle(24, false))
                .color = dw::Color(1, 1, 1, 0.6f);
        }
    }
}

} // namespace

// Runs after buildHud, which sets b.mapper and adds the first RaftLevel label, and before
// wireTexts, which looks up the labels made here by name.
void buildQuestMap(Build& b) {
    QuestManager& q = b.q;
    // Over the whole HUD, so the bars and buttons of play stay under it while it is open.
    dw::GameObject& hud = b.scene.canvas ? *b.scene.canvas : *b.play;
    dw::GameObject& map = ui::dimmer("questMap", hud, 0.55f);
    dw::GameObject& card = ui::cardPanel("questMapCard", map, at(dw::Anchor::Center, 0, 0, 1140, 640));

    ui::label("nowraftlevel", card, at(dw::Anchor::TopLeft, 30, 18, 300, 48), "Now raft level",
              ui::textStyle(30, true));
    auto& level = ui::label("RaftLevel", card, at(dw::Anchor::TopLeft, 330, 18, 80, 48), "1", ui::textStyle(38, true));
    level.color = ui::kGold;
    // Joins the HUD button's label in the same list, so both can show the same level.
    q.RaftLevel.push_back(&level);
    ui::label("questHeading", card, at(dw::Anchor::Top, 100, 18, 400, 48), "Quest", ui::textStyle(36, true));

    dw::Button& close = ui::iconButton("closeMap", card, at(dw::Anchor::TopRight, -18, 14, 64, 64), ui::Tone::Red,
                                       art::icon(art::Icon::Cross, 96));
    // Without the HUD's map button there is nothing to receive "closeMap", so the close button is
    // left without an action.
    if (b.mapper) {
        b.mapper->map = &map;
        close.addClick(b.mapper->gameObject(), "closeMap");
    }

    levelList(b, card);
    // The panels all sit at the centre of this node, one on top of another, and are built in
    // rising quest order, which the Quests indices and the choice of wall list rely on.
    dw::GameObject& quests = ui::node("Quests", card, at(dw::Anchor::TopRight, -20, 96, 800, 530));
    // One panel per quest row, then the final look.
    for (int quest = 0; quest <= int(quests::questTable().size()); ++quest) questPanel(b, quests, quest);
    map.setActive(false);
}

} // namespace game::ladder
