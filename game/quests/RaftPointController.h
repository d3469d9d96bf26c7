#pragma once
// A cycler of the raft's placement points: one point shows at a time, the
// next and previous buttons move along them, wrapping at both ends.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace game {

class RaftPointController : public dw::Component {
    DW_OPERATIONS(RaftPointController, DW_OP(ActivatePoint), DW_OP(ActivateFirstPoint), DW_OP(IncrementIndex),
                  DW_OP(DecrementIndex), DW_OP(Delay))
public:
    std::vector<dw::Ref<dw::GameObject>> pointsArray;
    int currentIndex = -1;
    int count = 0; // 0..3
    dw::Ref<dw::GameObject> craftbutton, justjoytick, touchControls, step13;

    void start() override;
    void ActivatePoint(int newIndex);
    void ActivateFirstPoint();
    void IncrementIndex();
    void DecrementIndex();
    void Delay();

private:
    bool hasPoints() const;
};

} // namespace game
