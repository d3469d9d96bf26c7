#pragma once
// The clip player: clips by name, one playing at a time. With
// playAutomatically the default clip starts whenever the component is enabled.
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace dw {

class Animation : public Component {
    DW_OPERATIONS(Animation, DW_OP(stop))
public:
    std::vector<AnimationClipPtr> clips;
    std::string defaultClip; // "" : the first clip
    bool playAutomatically = true;
    bool unscaledTime = false; // keeps playing while the game clock is stopped (menus over a paused game)

    Animation& addClip(AnimationClipPtr clip);
    AnimationClipPtr getClip(std::string_view name) const;

    bool play();                      // the default clip
    bool play(std::string_view name); // false (and a log line) if there is no such clip
    void stop();
    bool isPlaying() const { return player_.playing(); }
    bool isPlaying(std::string_view name) const;
    std::string currentClip() const;
    float time() const { return player_.time(); }

    void onEnable() override;
    void lateUpdate() override;

private:
    ClipPlayer player_;
    std::vector<std::string> due_;
    bool autoPending_ = false; // enabled before it had clips: plays once it has one
};

} // namespace dw
