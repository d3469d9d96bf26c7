#pragma once
// Keeps a body afloat: every physics step it is pushed up against gravity in
// proportion to how far it sits below its water line, less a share of its
// mass, plus a constant push down. The water line rides the sea's waves where
// the body is (the same waves the sea is drawn with); with no sea it is level.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace dw {
class Rigidbody;
class SeaSurface;
} // namespace dw

namespace game {

class FloatObject : public dw::Component {
    DW_COMPONENT(FloatObject)
public:
    float waterlevel = 0; // sets the water line: waterlevel / threshold + 1
    float threshold = 2;
    float Density = 0.125f; // share of the mass taken off the lift
    float downforce = 4;
    float forcevector = 0; // the last lift factor
    dw::Vec3 force{0.0f};  // the last force

    void fixedUpdate() override;

private:
    dw::Ref<dw::Rigidbody> body_;
    dw::Ref<dw::SeaSurface> sea_;
    bool lookedForSea_ = false;
};

} // namespace game
