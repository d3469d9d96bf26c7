#pragma once
// The localizer of the tutorial pages: twelve one-line explanations, the
// attention headings and the next buttons, and the pictures with writing in
// them, one variant per language, of which only the player's shows.
#include "game/shared/Lang.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <array>
#include <vector>

namespace game {

class LocalizationTutorial : public dw::Component {
    DW_COMPONENT(LocalizationTutorial)
public:
    using Labels = std::vector<dw::Ref<dw::Label>>;
    // One object per language, in language-index order.
    std::vector<dw::Ref<dw::GameObject>> Inventory1T, Inventory2T, Inventory3T, Inventory4T;
    Labels Attention, Next;
    dw::Ref<dw::Label> Descriptiont1, Descriptiont2, Descriptiont3, Descriptiont4, Descriptiont5, Descriptiont6,
        Descriptiont7, Descriptiont8, Descriptiont9, Descriptiont10, Descriptiont11, Descriptiont12;

    void start() override;
    void update() override;

private:
    std::size_t usableVariants() const;
};

// The step panels', hints' and guidance panels' own texts: each label with
// its row of the table (TutorialStepTexts.h), written every frame.
class LocalizeTutorialSteps : public dw::Component {
    DW_COMPONENT(LocalizeTutorialSteps)
public:
    struct Entry {
        dw::Ref<dw::Label> label;
        const Texts* texts = nullptr;
    };
    std::vector<Entry> labels;

    void update() override;
};

// The tips, one at a time, each for 20 seconds, then the next, round again.
class TipsShown : public dw::Component {
    DW_COMPONENT(TipsShown)
public:
    static constexpr float kTipSeconds = 20.0f;
    dw::Ref<dw::Label> tip1, tip2, tip3, tip4, tip5;
    std::vector<dw::Ref<dw::Label>> TipsText; // the labels that take turns
    float timer = 0;
    int value = 0;

    void start() override { value = 0; }
    void update() override;
};

} // namespace game
