#pragma once
// The first-run introduction of the gameplay scene: its panel and an overlay
// that keeps the raft out of reach until the player closes it. Once the
// tutorial's collecting steps are done ("Tgameplay" 1) it is not shown again.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class TutorialAI : public dw::Component {
    DW_OPERATIONS(TutorialAI, DW_OP(NewTutorial_Continue), DW_OP(nextT))
public:
    dw::Ref<dw::GameObject> NewTutorial; // the introduction panel
    dw::Ref<dw::GameObject> raftBlock;   // blocks the raft until the introduction is closed
    dw::AudioClipPtr btnsound;           // played through the AudioSource on this object

    void start() override;
    void NewTutorial_Continue();
    void nextT();
};

} // namespace game
