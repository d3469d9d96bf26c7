#pragma once
// A small state machine: named boolean flags and rules that pick the clip from
// them. The first rule whose flag has the rule's value wins; with none, the
// default clip plays. Switching the component off freezes the pose where it is;
// switching it on goes on from there.
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace dw {

class Animator : public Component {
    DW_COMPONENT(Animator)
public:
    struct Rule {
        std::string flag;
        std::string clip;
        bool when = true;
    };

    std::vector<AnimationClipPtr> clips;
    std::vector<Rule> rules;
    std::string defaultClip;
    bool unscaledTime = false;

    Animator& addClip(AnimationClipPtr clip);
    Animator& addRule(std::string flag, std::string clip, bool when = true);

    void setBool(const std::string& flag, bool value) { flags_[flag] = value; }
    bool getBool(const std::string& flag) const;

    std::string currentClip() const { return player_.clip() ? player_.clip()->name : std::string(); }
    float time() const { return player_.time(); }

    void lateUpdate() override;

private:
    std::string chooseClip() const;
    AnimationClipPtr findClip(const std::string& name) const;

    std::map<std::string, bool, std::less<>> flags_;
    ClipPlayer player_;
    std::string reportedMissing_;
    std::vector<std::string> due_;
};

} // namespace dw
