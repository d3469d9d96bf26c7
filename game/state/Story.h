#pragma once
// The intro story: its pages one after the other, a little over 4 s each, once
// the loading screen is over. After the last page it is never shown again.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace game {

class Story : public dw::Component {
    DW_COMPONENT(Story)
public:
    std::vector<dw::Ref<dw::GameObject>> StoryOb; // the pages, in order
    dw::Ref<dw::GameObject> Storymain;            // the story's root panel
    float timer = 0;                              // seconds on the current page
    int value = 0;                                // the current page

    void awake() override;
    void update() override;

private:
    void switchSlides();
};

} // namespace game
