#pragma once
// The quest map's button target: opens and closes the map, which holds the
// level list and the panel of the current quest (the ladder shows the right
// panel every frame). The map stays open until its close button is pressed.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class QuestMap : public dw::Component {
    DW_OPERATIONS(QuestMap, DW_OP(openMap), DW_OP(closeMap))
public:
    dw::Ref<dw::GameObject> map;
    dw::AudioClipPtr btnsound; // played through the AudioSource on this object

    void start() override;
    void openMap();
    void closeMap();

private:
    void click();
};

} // namespace game
