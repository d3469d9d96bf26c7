#pragma once
// One thrown hook. It is launched with the charged force, flies for 3 s
// passing through items, splashes into the sea and is reeled home; on the way
// home every item it touches hangs from its hold point. Home, each kind it
// caught is added to its counter, a line per kind goes on the collection
// label in the player's language, and the hook goes with its load.
#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace dw {
class Label;
class LineRenderer;
class Rigidbody;
class Collider;
struct Contact;
} // namespace dw

namespace game {

class Collideandgetobjectback : public dw::Component {
    DW_OPERATIONS(Collideandgetobjectback, DW_OP(getbackon), DW_OP(Throw))
public:
    // What this throw brought, per kind; every new hook starts them at 0.
    static inline int countleave = 0, countplank = 0, countbarrel = 0, countmetal = 0, countcloth = 0, countwater = 0,
                      countoil = 0, countmedic = 0, countcrate = 0, countfood = 0, countbush = 0;

    dw::Vec3 startposition{0};
    dw::Ref<dw::GameObject> startpoint; // rope anchor ("startpoint")
    dw::Ref<dw::LineRenderer> line;
    dw::Vec3 hookstartposition{0};
    dw::Quat hookstartpositionrotate{1, 0, 0, 0};
    dw::Ref<dw::GameObject> hookstartpositionob; // home ("hookstartpoint")
    dw::Ref<dw::GameObject> player;
    std::vector<dw::Ref<dw::GameObject>> Raft;
    dw::Ref<dw::GameObject> instantpoint;   // its forward is the throw direction ("instant")
    dw::Ref<dw::GameObject> positionofitem; // hold point: the hook's first child
    float Speedofhookback = 5;
    bool getback = false;
    bool fire = false; // has been in the water on this throw
    float Forceget = 0;
    dw::Ref<dw::Label> CollectionShowFadeBarrel; // the label of "Collectbarrel"
    dw::AnimationClipPtr textanim;
    bool grassobject = false, woodobject = false, barrelobject = false, stoneobject = false, clothobject = false,
         bottleobject = false, oilobject = false, medicobject = false, cratesobject = false, fishobject = false,
         bushesobject = false;
    dw::Vec3 returnPosition{0};
    dw::Ref<dw::GameObject> Watersplesh; // splash template

    void start() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override;
    void onCollisionEnter(const dw::Contact& c) override;
    void onCollisionStay(const dw::Contact& c) override;

    void getbackon();
    void Throw();

private:
    struct Catch {
        bool caught = false;
        int count = 0;
    };
    std::vector<Catch> otherKinds_; // by item-kind row

    void reelIn(); // meets the catchable kinds again
    void attach(dw::GameObject& item, bool firstTouch);
    void sweep(const dw::Vec3& from, const dw::Vec3& to);
    void arrive();
    // The catch flag and count of the item-kind row at `row`: the fields above
    // for the eleven kinds that have them, a record of the hook's own for a
    // kind added since.
    bool& caught(std::size_t row);
    int& caughtCount(std::size_t row);
    dw::Rigidbody* body() const;
    dw::Collider* ownCollider() const;

    bool reeling_ = false;
    std::vector<dw::Ref<dw::Collider>> passedThrough_; // let through one by one on the way out
};

} // namespace game
