#pragma once
// The World holds the running scene and drives the frame. The frame, in order:
//   1. input (the backend's beginFrame, then systems' beginFrame)
//   2. start for components made since the last frame
//   3. as many fixed physics steps as game time owes, each: physics ticks of
//      every component, then systems' physicsStep (the Bullet step and the
//      trigger and contact reports)
//   4. start for components made during the physics steps
//   5. frame ticks (update)
//   6. due timed and repeating calls
//   7. routines whose waits are over
//   8. late ticks
//   9. the overlay pass (onOverlay)
//  10. destruction of objects due (their onDisable and onDestroy)
//  11. a requested scene load (the old scene's objects go, the new one is built
//      and its components awake)
//  12. systems' endFrame (the settings store commits the frame's writes here)
//  13. rendering, by the backend (3D, UI, overlay); skipped in a frame that
//      loaded a scene, whose components start only in the next frame
// Objects and components added during a tick take part from the next start pass;
// destroyed ones go at step 10, so every tick of a frame sees a stable tree.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace dw {

class World;

// An engine service that hooks into the frame (physics, UI input, store commit).
class System {
public:
    virtual ~System() = default;
    virtual void beginFrame() {}
    virtual void physicsStep(float /*dt*/) {}
    virtual void endFrame() {}
    virtual void sceneUnloading() {} // before the old scene's objects go
    virtual void sceneLoaded(int /*index*/) {}
};

// Where frames come from and go: the headless backend or the window.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void beginFrame(World&) {}
    virtual void render(World&) {}
    virtual bool quitRequested() const { return false; }
    // Real seconds the frame took; the headless backend answers 1/60.
    virtual double frameSeconds() { return 1.0 / 60.0; }
};

using SceneBuilder = std::function<void(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();        // the world running now
    static World* currentOrNull();

    // --- the frame
    void frame();                   // runs one frame of the Backend's length
    void frame(double realSeconds); // runs one frame of the given real length
    void setBackend(Backend* b) { backend_ = b; }
    Backend* backend() const { return backend_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const;

    // --- scenes by build index
    static void registerScene(int index, std::string name, SceneBuilder builder);
    void loadScene(int index);      // at the end of this frame
    void loadSceneNow(int index);   // between frames (runner, tests)
    int activeSceneIndex() const { return activeScene_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }

    // --- objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Copies a template with its children and components; the copy is named
    // "<template name>(Clone)". The template may be inactive: the copy takes
    // the template's own active flag.
    GameObject& instantiate(const GameObject& tmpl, const Vec3& pos, const Quat& rot, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& tmpl, GameObject* parent = nullptr);
    void destroy(GameObject& obj, float delaySeconds = 0);
    void destroy(Component& c);
    void destroyImmediate(GameObject& obj);

    GameObject* find(std::string_view nameOrPath) const;          // first active
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;          // first active
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy())
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy())
                for (auto* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    Component* findComponentByName(std::string_view className) const; // first live instance
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

    // --- systems (a system may be added during the frame, even from another system's hook)
    // Components ask for their systems many times a frame: each system class
    // has a slot of its own (numbered on first use), so asking costs no hash.
    template <class T>
    T* system() const {
        const std::size_t slot = systemSlot<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& r = *s;
        systemOrder_.push_back(s.get());
        const std::size_t slot = systemSlot<T>();
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = s.get();
        systems_[std::type_index(typeid(T))] = std::move(s);
        return r;
    }

    // --- clock (Time:: reads these)
    float deltaTime() const { return inFixed_ ? fixedDelta_ : delta_; }
    float unscaledDeltaTime() const { return realDelta_; }
    double time() const { return gameTime_; }
    double realtime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Something outside the game covers the app (a full-screen ad, as on a
    // phone): game time stands still whatever the time scale, so no physics
    // step, timed call or game-time wait moves; frames, real time and the
    // systems go on. Apart from the time scale, which the game owns.
    void setClockHeld(bool held) { clockHeld_ = held; }
    bool clockHeld() const { return clockHeld_; }
    float fixedDeltaTime() const { return fixedDelta_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixed_; }

    // --- timed calls and routines (Component's invoke/startRoutine land here)
    void schedule(Component& c, std::string_view op, double firstDelay, double period);
    void cancelScheduled(const Component& c, std::string_view op); // empty op: all of c
    bool isScheduled(const Component& c, std::string_view op) const;
    // Timed and repeating calls not yet fallen due (and not cancelled).
    std::size_t pendingCallCount() const;
    // An engine-side timed call, dropped if `owner` is gone by then.
    void scheduleCallback(const GameObject* owner, double delay, std::function<void()> fn);
    RoutineId startRoutine(Component& c, Routine r);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& c);
    void stopRoutinesOf(const GameObject& o);
    void setFocus(bool focused);

    // Called by GameObject/Component (activation changes and new components).
    void onComponentAttached(Component& c);
    void refreshActivation(GameObject& root);
    std::uint64_t nextId() { return ++idCounter_; }
    // Called by GameObject::setTag: the object changes tag and the tag index with it.
    void retag(GameObject& o, std::string tag);

private:
    struct Timed {
        std::weak_ptr<Component> target;
        const Component* targetAddress = nullptr; // tells most calls apart without the weak pointer
        std::string op;
        double due;
        double period; // < 0: once
        std::uint64_t seq;
        bool cancelled = false;
        std::function<void()> callback; // engine-side call instead of an operation
        std::weak_ptr<GameObject> callbackOwner;
        bool hasOwner = false;
    };
    struct RoutineEntry {
        RoutineId id;
        std::weak_ptr<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    void runStarts();
    void runFixedSteps();
    void tick(unsigned bit);
    void runTimed();
    void runRoutines();
    void resumeRoutine(RoutineEntry& e);
    bool routineReady(Routine::Handle h);
    void finishBuild();
    void runDestruction();
    void runSceneLoad();
    void buildScene(int index);
    void awakeAndEnable(Component& c);
    void applyActive(GameObject& o, bool parentActive);
    void queueDestroy(GameObject& o);
    void destroyNow(GameObject& o);
    GameObject& cloneTree(const GameObject& src, GameObject* parent, detail::CloneRemap& remap);
    void cloneComponents(const GameObject& src, GameObject& dst, detail::CloneRemap& remap);
    void compactLists();
    GameObject* findImpl(std::string_view nameOrPath, bool activeOnly) const;

    static std::map<int, std::pair<std::string, SceneBuilder>>& sceneRegistry();

    Backend* backend_ = nullptr;
    bool quitRequested_ = false;
    std::vector<std::shared_ptr<GameObject>> objects_;
    // The objects of each tag but "Untagged", in the order of objects_ (by id);
    // destroyed ones leave with them.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagged_;
    // Per tick kind (update, fixed, late, overlay), every component with that
    // hook, in creation order. The weak pointer only tells whether it is still
    // there: a tick pass reads it without taking a share.
    struct Ticker {
        Component* component;
        std::weak_ptr<Component> alive;
    };
    static constexpr int kTickKinds = 4;
    std::vector<Ticker> ticking_[kTickKinds];
    std::vector<std::weak_ptr<Component>> startQueue_;
    std::vector<std::weak_ptr<Component>> pendingAwake_; // while a scene or a copy is being built
    int building_ = 0;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    std::vector<GameObject*> destroyQueue_;
    struct DelayedDestroy { std::weak_ptr<GameObject> obj; double due; };
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<Timed> timed_;
    std::uint64_t timedSeq_ = 0;
    std::list<RoutineEntry> routines_;
    RoutineId routineCounter_ = 0;
    std::vector<RoutineId> running_; // routines executing now (a routine may start another)
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    std::vector<System*> systemSlots_; // by systemSlot<T>()
    static std::size_t nextSystemSlot();
    template <class T>
    static std::size_t systemSlot() {
        static const std::size_t slot = nextSystemSlot();
        return slot;
    }
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::uint64_t idCounter_ = 0;

    float timeScale_ = 1;
    bool clockHeld_ = false;
    float delta_ = 0, realDelta_ = 0;
    const float fixedDelta_ = 0.02f;
    double fixedAccumulator_ = 0;
    double gameTime_ = 0, realTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFixed_ = false;
    World* previous_ = nullptr;
};

// Short forms for components: Objects::find("Player"), Scenes::load(1).
namespace Objects {
inline GameObject& create(std::string name, GameObject* parent = nullptr) {
    return World::current().createObject(std::move(name), parent);
}
inline GameObject& instantiate(const GameObject& t, const Vec3& p, const Quat& r, GameObject* parent = nullptr) {
    return World::current().instantiate(t, p, r, parent);
}
inline GameObject& instantiate(const GameObject& t, GameObject* parent = nullptr) {
    return World::current().instantiate(t, parent);
}
inline void destroy(GameObject& o, float delay = 0) { World::current().destroy(o, delay); }
inline void destroy(GameObject* o, float delay = 0) {
    if (o) World::current().destroy(*o, delay);
}
inline GameObject* find(std::string_view nameOrPath) { return World::current().find(nameOrPath); }
inline GameObject* findWithTag(std::string_view tag) { return World::current().findWithTag(tag); }
inline std::vector<GameObject*> findAllWithTag(std::string_view tag) { return World::current().findAllWithTag(tag); }
template <class T>
T* findComponent() {
    return World::current().findComponent<T>();
}
template <class T>
std::vector<T*> findComponents() {
    return World::current().findComponents<T>();
}
} // namespace Objects

namespace Scenes {
inline void load(int index) { World::current().loadScene(index); }
inline int activeIndex() { return World::current().activeSceneIndex(); }
inline void reloadActive() { World::current().loadScene(World::current().activeSceneIndex()); }
} // namespace Scenes

} // namespace dw
