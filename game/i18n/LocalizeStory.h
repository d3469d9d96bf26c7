#pragma once
// The localizer of the intro story's captions and of the menu's two notices
// (not enough resources, internet disconnected). Each field is one label.
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace game {

class LocalizeStory : public dw::Component {
    DW_COMPONENT(LocalizeStory)
public:
    dw::Ref<dw::Label> story1a, story1b, story2a, story2b, story3a, story3b, story4a, story4b, story4c, story5a,
        story6a;
    dw::Ref<dw::Label> notenoughresources, nointernet;

    void update() override;
};

} // namespace game
