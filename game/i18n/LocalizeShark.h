#pragma once
// The localizer of the shark's two tutorials (the spear and the damaged raft),
// of the repair controls' captions and of the tutorial volume's panel.
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

#include <vector>

namespace game {

class LocalizeShark : public dw::Component {
    DW_COMPONENT(LocalizeShark)
public:
    std::vector<dw::Ref<dw::Label>> sharkTitle; // the tutorials' titles
    dw::Ref<dw::Label> spearTutorial, raftTutorial;
    dw::Ref<dw::Label> repairCaption, plankCaption;
    dw::Ref<dw::Label> walkTitle, walkText; // the tutorial volume's panel

    void update() override;
};

} // namespace game
