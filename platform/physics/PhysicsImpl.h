#pragma once
// Internal to platform/physics: the Bullet side of the physics world. Only this
// folder's .cpp files include it (Bullet's headers are private to the module).
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace dw::detail {

inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform bt(const Vec3& p, const Quat& q) { return btTransform(bt(q), bt(p)); }

// One Bullet object and the colliders it stands for: a Rigidbody with the
// compound of its solid colliders, or a single collider (static, a trigger, or
// an exact mesh riding on a kinematic body).
struct Proxy {
    enum class Kind { Body, Single };
    Kind kind = Kind::Single;
    bool trigger = false;             // a single trigger collider
    bool dynamic = false;             // a body moved by the physics
    Rigidbody* body = nullptr;        // Body: its rigidbody; Single: the body it rides on, if any
    std::vector<Collider*> children;  // the collider behind each compound child (one entry for a plain shape)
    std::vector<Collider*> colliders; // each collider once
    btCollisionShape* root = nullptr;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes; // before the shapes that read them
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> object;
    // The pose last carried between transform and physics (for a single: its object's pose).
    Vec3 pos{0.0f};
    Quat rot{1, 0, 0, 0};

    Collider* colliderAt(int childIndex) const {
        if (children.size() == 1) return children[0];
        if (childIndex < 0 || childIndex >= int(children.size())) return nullptr;
        return children[size_t(childIndex)];
    }
};

inline Proxy* proxyOf(const btCollisionObject* o) { return o ? static_cast<Proxy*>(o->getUserPointer()) : nullptr; }

struct ColliderState {
    PhysicsImpl* impl = nullptr;
    Collider* collider = nullptr;
    Rigidbody* attached = nullptr;
    std::vector<const GameObject*> chain; // the objects walked up when `attached` was found
    bool dirty = true;                    // to be placed again at the next sync
    bool member = false;                  // part of the attached body's compound
    std::unique_ptr<Proxy> own;           // a single's proxy
    Vec3 scale{1.0f};                     // the scale its shape was built with
    Mat4 rel{1.0f};                       // a member's local pose below its body's object
    // The newest transform stamp along its parent chain when its shape and place
    // were last checked, and when its own pose was last carried over.
    std::uint64_t seenShape = 0, seenPose = 0;
};

struct BodyState {
    PhysicsImpl* impl = nullptr;
    Rigidbody* rb = nullptr;
    std::unique_ptr<Proxy> proxy;
    std::vector<ColliderState*> members;
    bool dirty = true;
    std::uint64_t seenPose = 0; // the newest stamp along its parent chain when its pose was last carried over
};

// A pair of colliders, named by their objects' ids and the colliders' serials,
// the lower object first: the order in which reports go out.
struct PairKey {
    std::uint64_t object0 = 0, object1 = 0, serial0 = 0, serial1 = 0;
    auto operator<=>(const PairKey&) const = default;
};

// One side of a touching pair. The shared pointers keep a destroyed side
// readable until its exit has been reported.
struct PairEnd {
    std::shared_ptr<Component> collider;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Component> body;
};

struct PairState {
    PairEnd a, b;
    Vec3 point{0.0f};
    Vec3 normal{0.0f}; // from b towards a
    float impulse = 0;
};

enum class PairKind { Contact = 0, Trigger = 1 };

// Two colliders start touching at distance 0 and go on touching within this
// gap, so that a resting body does not flicker between enter and exit.
inline constexpr float kStayOffset = 0.01f;

// A trigger pair of convex shapes seen in the step, with the gap between them.
struct TriggerTouch {
    const Proxy* a;
    const Proxy* b;
    float distance;
};

// Bullet's dispatcher, except that a trigger pair of convex shapes is only
// tested for overlap (a trigger needs no contact points, and a body deep in a
// large zone would cost a full penetration solve every step).
class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* config);
    std::vector<TriggerTouch> touches; // since the start of the step
};

class PhysicsImpl {
public:
    PhysicsImpl();
    ~PhysicsImpl();
    PhysicsImpl(const PhysicsImpl&) = delete;
    PhysicsImpl& operator=(const PhysicsImpl&) = delete;

    // --- registration (PhysicsRegistry.cpp)
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void reshape(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void rebuildBody(Rigidbody& rb);
    Proxy* proxyOf(const Collider& c) const;
    btRigidBody* bodyOf(const Rigidbody& rb) const;
    Rigidbody* attachedOf(const Collider& c) const;

    // --- transforms in and out (PhysicsSync.cpp)
    void sync(bool forStep = false); // forStep: the step follows at once
    void applyForces(float dt);
    void writeBack();

    // --- which pairs may touch (PhysicsFilter.cpp)
    bool pairAllowed(const Proxy& a, const Proxy& b) const;
    void setIgnore(Collider& a, Collider& b, bool ignore);
    // The two colliders make no contacts and no reports: an ignored pair, or groups that do not meet.
    bool keptApart(const Collider& a, const Collider& b) const {
        return !a.meets(b) || (!ignored_.empty() && ignored_.count({a.serial(), b.serial()}) != 0);
    }
    // After a change of the collider's groups: its overlapping pairs are dropped or added again.
    void refilter(Collider& c);
    void forgetIgnores(std::uint64_t serial);

    // --- reports (PhysicsReports.cpp)
    void report();
    void endPairs(std::uint64_t serial); // the collider leaves: its exits go out after the next step

    void step(float dt);
    void setGravity(const Vec3& g);

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    std::uint64_t steps = 0;

private:
    std::unique_ptr<btOverlapFilterCallback> filter_;

    // registry and placement
    Rigidbody* findOwner(ColliderState& cs);
    bool wantsMembership(const ColliderState& cs) const;
    void detach(ColliderState& cs);
    std::unique_ptr<Proxy> buildSingle(ColliderState& cs);
    void buildBody(BodyState& bs);
    void addToWorld(Proxy& p);
    void removeFromWorld(Proxy& p);
    void syncBody(BodyState& bs, bool forStep);
    void syncSingle(ColliderState& cs, bool forStep);
    void placed(btCollisionObject& o, bool forStep); // its bounds follow its new pose
    void refreshPair(Proxy& a, Proxy& b);
    bool keptApartObjects(const Proxy& a, const Proxy& b) const;

    // Bumped by every addition, removal and change of a collider or body. With
    // no transform changed either, a sync would find nothing to do.
    std::uint64_t edits_ = 0;
    std::uint64_t syncedEdits_ = ~std::uint64_t(0), syncedMoves_ = ~std::uint64_t(0);

    std::vector<std::unique_ptr<ColliderState>> colliders_; // in the order they were enabled
    std::vector<std::unique_ptr<BodyState>> bodies_;
    bool ownersDirty_ = true;
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_; // both orders of every ignored pair

    std::map<PairKey, PairState> pairs_[2]; // touching now, by PairKind
    struct Ended {
        PairKind kind;
        PairKey key;
        PairState state;
        // Both sides' ancestors: a destroyed side's parents are freed before its exit goes out.
        std::vector<std::shared_ptr<GameObject>> keep;
    };
    std::vector<Ended> ended_; // pairs whose collider left the world since the last step
};

std::unique_ptr<btOverlapFilterCallback> makeOverlapFilter(const PhysicsImpl& impl);

// Shapes (PhysicsShapes.cpp). The proxy owns what is built. `convexOnly`: a
// mesh becomes its convex hull (for bodies moved by the physics).
btCollisionShape* buildShape(Proxy& p, const Collider& c, const Vec3& scale, bool convexOnly);
// Adds the collider's shapes to a body's compound at `local`, one child per box
// of a compound collider, noting the collider behind each child.
void addChildShapes(Proxy& p, btCompoundShape& into, Collider& c, const btTransform& local, const Vec3& scale);
// The offset of the collider's center in its object's frame, scaled.
Vec3 scaledCenter(const Collider& c, const Vec3& scale);

} // namespace dw::detail
