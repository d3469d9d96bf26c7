#pragma once
// The localizer of the gameplay scene's quest map, its notices and its pause
// screen: the quest heading and the two item-list headings, the ten level
// names, the coming-soon and final-look entries, the quest and raft notices,
// the repair, hunger and thirst warnings, the please-wait, saving and
// internet notices, and the pause screen's title and raft-level line. The
// components that show these labels only show and hide them; every frame this
// one writes the chosen language's texts into them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class LocalizationQuestSystem : public dw::Component {
    DW_COMPONENT(LocalizationQuestSystem)
public:
    using Labels = std::vector<dw::Ref<dw::Label>>;

    Labels questHeading, HeadingCollectable, HeadingConvertable;
    dw::Ref<dw::Label> Comingsoon, finallook, questcompleted, questfailed, questfailed2, raftupgradedto, nowraftlevel,
        alreafycrafted, repariraft, refillhunger, refillthirst, wasted;
    Labels pleasew8;
    dw::Ref<dw::Label> loading, nointernet, raftlevelpause, pausetext;
    Labels Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10;

    void update() override;

    // The name of level n (1..10) in a language: the word for level and the
    // number, with no space between ("Level3", "Cấp độ10"); empty outside 0..7.
    static std::string levelName(int language, int n);
    // The ten level lists in order, Level1 first.
    std::array<Labels*, 10> levelLists();
};

} // namespace game
