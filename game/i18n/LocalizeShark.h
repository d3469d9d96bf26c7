#pragma once
// The localizer of the shark's two tutorials (the spear and the damaged raft)
// and of the repair controls' captions.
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

    void update() override;
};

} // namespace game
