#pragma once
// A repair zone of the later raft, as the vitals see it: whether each of its
// two raft pieces is still in place. `ChangePosition` moves the player to the
// spot of the first piece that is gone.
namespace game {

class RepairZone {
public:
    virtual ~RepairZone() = default;
    virtual bool firstPieceIntact() const = 0;
    virtual bool secondPieceIntact() const = 0;
};

} // namespace game
