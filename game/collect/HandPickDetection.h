#pragma once
// Pickup by hand. A ray from the centre of the view finds the item under the
// crosshair: within 4.5 the hand button shows, and pressing it takes the item
// (+1 to its counter, a short "+1" text, the hand animation). Out to 50 a
// distance label tells how far away the item is, and goes off 1.2 s after
// the crosshair last rested on one.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/Physics.h"

namespace dw {
class Label;
}

namespace game {

class HandPickDetection : public dw::Component {
    DW_OPERATIONS(HandPickDetection, DW_OP(pickbyHand), DW_OP(DisbaleDistance))
public:
    struct Ray {
        dw::Vec3 origin{0.0f};
        dw::Vec3 direction{0, 0, 1};
    };

    dw::Ref<dw::GameObject> handBtn;
    dw::Ref<dw::GameObject> handanim;
    Ray ray;
    dw::RaycastHit hit; // this frame's last cast: the press acts on its collider
    bool hitFlag = false;
    dw::Ref<dw::GameObject> barrelTxt; // the pickup label
    dw::Ref<dw::Label> distanceTxt;
    bool hitFlag_txtdist = false;

    static constexpr float reach = 4.5f;
    static constexpr float sight = 50.0f;

    void update() override;

    void pickbyHand();
    void DisbaleDistance();
    dw::Routine handanimfalse();

private:
    bool cast(float distance);
    void hideDistanceLater();
};

// "12 m." for 12.4, 12.5 and 11.5: the nearest whole metre, a half going to the even neighbour.
std::string distanceLabel(float metres);

} // namespace game
