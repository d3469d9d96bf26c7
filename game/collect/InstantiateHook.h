#pragma once
// The hook launcher. Holding the throw button charges the force bar (1 per
// second, full after 1 s); letting go throws one hook with force fill x 1000.
// While a hook is out the button is dead; when the hook is home (or the player
// has left the raft) the launcher is ready again.
#include "game/shared/Flags.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>

namespace dw {
class Image;
class Label;
class Button;
} // namespace dw

namespace game {

class InstantiateHook : public dw::Component {
    DW_OPERATIONS(InstantiateHook, DW_OP(PressForceApply), DW_OP(UpForceApply), DW_OP(Goahead))
public:
    // A hook is out. Set by a throw; cleared when the hook is home and when the
    // player leaves the raft. Lives as long as the app.
    static inline bool& Fire = flags::Fire;
    // The launcher is ready again. Cleared by a throw; set when the hook is
    // home and when the player leaves the raft. Lives as long as the app.
    static inline bool& findoff = flags::findoff;

    dw::Ref<dw::GameObject> Hook;          // the hook template
    dw::Ref<dw::GameObject> Raft;          // parent of every new hook
    dw::Ref<dw::Image> ForceBar;           // the charge, 0..1
    bool enter = false;                    // charging
    dw::Ref<dw::GameObject> hookob;        // the hook that is out
    dw::Ref<dw::GameObject> hooktoshowoff; // the resting hook, shown while none is out
    dw::AnimationClipPtr fire;             // the throw, played by its name
    dw::AudioClipPtr firesound;
    dw::AudioClipPtr loadsound;
    int check = 0; // 1 from a throw until the reload sound has played for its return
    dw::Ref<dw::Button> FireButton;
    dw::Ref<dw::Label> distanceText;

    void awake() override;
    void update() override;

    void PressForceApply();
    void UpForceApply();
    void Goahead();

    // Any hook in the scene, out or on its way home.
    static bool hookExists();

private:
    void setButtonUsable(bool usable);
    void playOnce(const dw::AudioClipPtr& clip);
};

// Whether the player stands on the raft: the vitals keep that flag.
bool playerGrounded();

} // namespace game
