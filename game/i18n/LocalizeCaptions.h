#pragma once
// The localizer of the captions on our own screens (CaptionTexts): when the
// scene starts it takes every label, shown or hidden, whose text is the
// English of one of the rows; every frame it writes that row's text in the
// chosen language into it. A label that the game has since given other words
// (not one of its row's texts) is left alone, so a caption that turns into a
// live readout is never overwritten.
#include "game/shared/Lang.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

#include <vector>

namespace game {

class LocalizeCaptions : public dw::Component {
    DW_COMPONENT(LocalizeCaptions)
public:
    void start() override;
    void update() override;
    int labelCount() const { return int(labels_.size()); }

private:
    struct Entry {
        dw::Ref<dw::Label> label;
        const Texts* texts;
    };
    std::vector<Entry> labels_;
};

} // namespace game
