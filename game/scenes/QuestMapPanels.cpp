// The quest map: the raft level, the list of the ten levels with the current
// one marked, and the panel of each quest: what to collect (ticked once held)
// and what to convert (the count over the target), and the quest's fill.
#include "game/quests/QuestManager.h"
#include "game/quests/QuestMap.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/QuestSceneBuilders.h"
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
    const char* kind;
    Objects* ticks = nullptr;
    Labels* counts = nullptr;
    int fixedTarget = 0;
};

struct QuestLayout {
    std::vector<Slot> collect, convert;
};

QuestLayout layoutOf(QuestManager& q, int quest) {
    const Slot leaf{"leaves", &q.tickleave}, bush{"bush", &q.tickbush}, crate{"crates", &q.tickcrate},
        plank{"plank", &q.tickwood}, barrel{"barrel", &q.tickbarrel}, metal{"metal", &q.tickmetal},
        cloth{"cloth", &q.tickclot};
    const Slot metalCounted{"metal", &q.tickmetal, &q.metal}, clothCounted{"cloth", &q.tickclot, &q.cloth};
    const Slot rope{"rope", &q.tickrope, &q.Grasses}, wood{"wood", &q.tickplank, &q.Woods};
    auto nails = [](int n) { return Slot{"nail", nullptr, nullptr, n}; };
    switch (quest) {
    case 0:
        return {{crate, plank, barrel}, {{"raftpiece", nullptr, &q.raftpiece}}};
    case 1:
    case 5:
        return {{leaf, bush, crate, plank, barrel, metal}, {rope, wood, nails(4)}};
    case 2:
        return {{leaf, bush, crate, plank, barrel, metal}, {rope, wood, nails(2)}};
    case 3:
        return {{crate, plank, barrel, metal}, {{"woodenwall", nullptr, &q.woodenwall}}};
    case 4:
        return {{crate, plank, barrel}, {{"raftpiece", nullptr, &q.raftpiece}}};
    case 6:
        return {{leaf, bush, crate, plank, barrel, metalCounted}, {rope, wood}};
    case 7:
        return {{crate, plank, barrel, metalCounted, clothCounted}, {wood, {"woodenwall", nullptr, &q.woodenwall2}}};
    case 8:
        return {{leaf, bush, crate, plank, barrel, clothCounted}, {rope, wood}};
    case 9:
        return {{crate, plank, barrel, metalCounted}, {wood}};
    default:
        return {};
    }
}

void slotRow(Build& b, dw::GameObject& panel, const std::string& rowName, float y, const std::vector<Slot>& slots) {
    dw::GameObject& row = menu::node(b.world, rowName, panel, at(dw::Anchor::Top, 0, y, 760, 140));
    const float width = 116;
    const float left = -0.5f * width * float(slots.size() - 1);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        dw::GameObject& slot =
            menu::node(b.world, s.kind, row, at(dw::Anchor::Top, left + width * float(i), 0, 108, 136));
        menu::image(slot, menu::frame(108, 136)).raycastTarget = false;
        icon(b, "icon", slot, at(dw::Anchor::Top, 0, 10, 76, 76), s.kind);
        if (s.ticks) {
            auto& tick = menu::picture(b.world, "tick", slot, at(dw::Anchor::TopRight, -2, 2, 40, 40),
                                       art::icon(art::Icon::Check, 96));
            tick.gameObject().setActive(false);
            s.ticks->push_back(&tick.gameObject());
        }
        if (s.counts) {
            s.counts->push_back(&text(b, "count", slot, at(dw::Anchor::Bottom, 0, -6, 100, 36), "0/0", 26, true));
        } else if (s.fixedTarget > 0) {
            text(b, "target", slot, at(dw::Anchor::Bottom, 0, -6, 100, 36), "x" + std::to_string(s.fixedTarget), 26,
                 true);
        }
    }
}

dw::Image& fillBar(Build& b, dw::GameObject& panel, int quest) {
    dw::GameObject& back = menu::node(b.world, "progress", panel, at(dw::Anchor::Bottom, 0, -26, 600, 34));
    menu::image(back, art::panel(600, 34, 17, dw::Color(0, 0, 0, 0.5f), menu::kGold, 2)).raycastTarget = false;
    dw::GameObject& bar = menu::fill(b.world, "fillerimages" + std::to_string(quest + 1), back);
    bar.getComponent<dw::UIRect>()->fill(4, 4, 4, 4);
    auto& fill = menu::image(bar, nullptr, dw::Color(0.45f, 0.86f, 0.42f, 1));
    fill.raycastTarget = false;
    fill.fillMethod = dw::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    return fill;
}

void questPanel(Build& b, dw::GameObject& quests, int quest) {
    QuestManager& q = b.q;
    dw::GameObject& panel = menu::node(b.world, std::to_string(quest), quests, at(dw::Anchor::Center, 0, 0, 780, 520));
    q.Quests.push_back(&panel);
    if (quest > 9) {
        text(b, "finallook", panel, at(dw::Anchor::Top, 0, 10, 700, 56), "Final look", 40, true).color = menu::kGold;
        menu::picture(b.world, "done", panel, at(dw::Anchor::Center, 0, 10, 220, 220),
                      art::icon(art::Icon::Check, 128));
        return;
    }
    const std::string level = "Level" + std::to_string(quest + 1);
    text(b, level, panel, at(dw::Anchor::Top, 0, 6, 700, 50), level, 38, true).color = menu::kGold;
    const QuestLayout layout = layoutOf(q, quest);
    text(b, "HeadingCollectable", panel, at(dw::Anchor::Top, 0, 62, 700, 36), "Collectable items", 28);
    slotRow(b, panel, "collect", 100, layout.collect);
    text(b, "HeadingConvertable", panel, at(dw::Anchor::Top, 0, 250, 700, 36), "Convertible items", 28);
    slotRow(b, panel, "convert", 288, layout.convert);

    dw::Image& fill = fillBar(b, panel, quest);
    dw::Ref<dw::Image>* fills[] = {&q.fillerimages1, &q.fillerimages2, &q.fillerimages3, &q.fillerimages4,
                                   &q.fillerimages5, &q.fillerimages6, &q.fillerimages7, &q.fillerimages8,
                                   &q.fillerimages9, &q.fillerimages10};
    *fills[quest] = &fill;
}

void levelList(Build& b, dw::GameObject& card) {
    QuestManager& q = b.q;
    dw::GameObject& list = menu::node(b.world, "levels", card, at(dw::Anchor::TopLeft, 24, 84, 270, 512));
    for (int i = 0; i < 11; ++i) {
        dw::GameObject& row = menu::node(b.world, "levelRow" + std::to_string(i + 1), list,
                                         at(dw::Anchor::Top, 0, float(i) * 46, 260, 42));
        if (i < 10) {
            auto& mark = menu::picture(b.world, "RaftLevelimagep", row, at(dw::Anchor::Center, 0, 0, 260, 42),
                                       menu::frame(260, 42));
            q.RaftLevelimagep.push_back(&mark.gameObject());
            const std::string level = "Level" + std::to_string(i + 1);
            text(b, level, row, at(dw::Anchor::Center, 0, 0, 240, 38), level, 26, true);
        } else {
            text(b, "Comingsoon", row, at(dw::Anchor::Center, 0, 0, 240, 38), "Coming soon", 24).color =
                dw::Color(1, 1, 1, 0.6f);
        }
    }
}

} // namespace

void buildQuestMap(Build& b) {
    QuestManager& q = b.q;
    // Over the whole HUD, so the bars and buttons of play stay under it while it is open.
    dw::GameObject& hud = b.scene.canvas ? *b.scene.canvas : *b.play;
    dw::GameObject& map = menu::dimmer(b.world, "questMap", hud, 0.55f);
    dw::GameObject& card = cardPanel(b, "questMapCard", map, at(dw::Anchor::Center, 0, 0, 1140, 640));

    text(b, "nowraftlevel", card, at(dw::Anchor::TopLeft, 30, 18, 300, 48), "Now raft level", 30, true);
    auto& level = text(b, "RaftLevel", card, at(dw::Anchor::TopLeft, 330, 18, 80, 48), "1", 38, true);
    level.color = menu::kGold;
    q.RaftLevel.push_back(&level);
    text(b, "questHeading", card, at(dw::Anchor::Top, 100, 18, 400, 48), "Quest", 36, true);

    dw::Button& close = iconButton(b, "closeMap", card, at(dw::Anchor::TopRight, -18, 14, 64, 64), menu::Tone::Red,
                                   art::icon(art::Icon::Cross, 96));
    if (b.mapper) {
        b.mapper->map = &map;
        close.addClick(b.mapper->gameObject(), "closeMap");
    }

    levelList(b, card);
    dw::GameObject& quests = menu::node(b.world, "Quests", card, at(dw::Anchor::TopRight, -20, 96, 800, 530));
    for (int quest = 0; quest <= 10; ++quest) questPanel(b, quests, quest);
    map.setActive(false);
}

} // namespace game::ladder
