#pragma once
// Hint effects on floating items: when an object tagged "bolter" reaches the
// item, and the player still lacked that kind when the item was made, the
// item's second child lights up. It stays lit.
#include "platform/core/Component.h"

namespace dw {
class Collider;
}

namespace game {

class HintEffect : public dw::Component {
public:
    void onTriggerEnter(dw::Collider& other) override;

protected:
    virtual bool lacking() const = 0;
};

} // namespace game
