/*
 * Advances a world of objects and components: frame() moves the clocks, then runs ticks, routines,
 * destruction, a waiting scene load and drawing in a fixed order. Starts, awakes during a build,
 * destruction and scene changes go through queues, so callbacks can ask for them while a loop is
 * still running. A new component passes from onComponentAttached() through awakeAndEnable() to
 * runStarts(), and ticks only after that. Code without a World at hand reaches one through
 * g_current, so frame(), setFocus() and loadSceneNow() set it before calling out.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "platform/core/Log.h"

namespace dw {

namespace {
World* g_current = nullptr;
constexpr std::string_view kUntagged = "Untagged"; // every new object's tag: not indexed
} // namespace

// Worlds stack: the newest becomes current and remembers the one before it.
World::World() {
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    World* before = g_current;
    g_current = this;
    // Every object goes with the world: components hear onDisable/onDestroy while
    // the systems they talk to still exist.
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) queueDestroy(*o);
    runDestruction();
    for (auto& r : routines_) stopRoutine(r.id);
    routines_.clear();
    objects_.clear();
    systemOrder_.clear();
    systemSlots_.clear();
    systems_.clear();
    // Only the current world hands back to its predecessor; if another was current, that one stays
    // so.
    g_current = (before == this) ? previous_ : before;
}

// The counter is shared by all worlds and atomic, so calls from several threads still get
// different slots.
std::size_t World::nextSystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

World& World::current() {
    if (!g_current) {
        // Components used outside a running world (a plain unit test): give them one.
        static World fallback;
        // Its constructor has made it g_current, so later calls skip this branch for as long as
        // that holds.
        return fallback;
    }
    return *g_current;
}
World* World::currentOrNull() { return g_current; }

bool World::quitRequested() const { return quitRequested_ || (backend_ && backend_->quitRequested()); }

// A function-local static is built on first use, so scenes can be registered during static
// initialisation, whatever order the files initialise in.
std::map<int, std::pair<std::string, SceneBuilder>>& World::sceneRegistry() {
    static std::map<int, std::pair<std::string, SceneBuilder>> registry;
    return registry;
}

void World::registerScene(int index, std::string name, SceneBuilder builder) {
    sceneRegistry()[index] = {std::move(name), std::move(builder)};
}

void World::frame() { frame(backend_ ? backend_->frameSeconds() : 1.0 / 60.0); }

void World::frame(double realSeconds) {
    World* before = g_current;
    g_current = this;
    ++frameCount_;
    if (realSeconds < 0) realSeconds = 0;
    realDelta_ = float(realSeconds);
    realTime_ += realSeconds;
    // A long stall (a breakpoint, a slow load) must not fast-forward the game.
    double scaled = clockHeld_ ? 0.0 : std::min(realSeconds, 1.0 / 3.0) * timeScale_;
    // Real time takes a whole stall, game time only the capped part: a 2 s frame at time scale 1
    // adds 2 to realTime_ and 1/3 to gameTime_.
    delta_ = float(scaled);
    gameTime_ += scaled;

    if (backend_) backend_->beginFrame(*this);
    for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->beginFrame();
    runStarts();
    runFixedSteps();
    // A second pass, so that components made by the first starts or by the fixed steps are started
    // before this frame's update.
    runStarts();
    tick(TickUpdate);
    runTimed();
    runRoutines();
    tick(TickLate);
    tick(TickOverlay);
    runDestruction();
    // Must be read before runSceneLoad(), which resets pendingScene_ to -1.
    const bool sceneChanged = pendingScene_ >= 0;
    runSceneLoad();
    for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->endFrame();
    // A scene loaded this frame has not started yet: it is first drawn after
    // the next frame's start pass, never in its build state.
    if (backend_ && !sceneChanged) backend_->render(*this);
    compactLists();
    // If no world was current before, this one stays current after the frame.
    g_current = before ? before : this;
}

void World::runStarts() {
    // Starts may create components: those run at the next start pass.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& w : queue) {
        auto c = w.lock();
        if (!c) continue;
        // Cleared before the checks below, so that a component skipped as inactive can be queued
        // again by awakeAndEnable().
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) continue; // queued again when enabled
        c->started_ = true;
        c->start();
    }
}

void World::runFixedSteps() {
    fixedAccumulator_ += delta_;
    int steps = 0;
    // The tolerance lets a sum that rounding left just under one step still count. With a step of
    // 0.02, a frame of 0.05 s runs two ticks and carries 0.01 over to the next frame.
    while (fixedAccumulator_ + 1e-9 >= fixedDelta_ && steps < 20) {
        fixedAccumulator_ -= fixedDelta_;
        ++steps;
        inFixed_ = true;
        tick(TickFixed);
        for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->physicsStep(fixedDelta_);
        inFixed_ = false;
    }
    // At the limit the leftover time is dropped, so a backlog does not pile up over later frames.
    // With a step of 0.02 the 1/3 s frame cap gives 16 or 17 steps at time scale 1; only a higher
    // scale gets here.
    if (steps == 20) fixedAccumulator_ = 0;
}

namespace {
// Turns a one-bit mask into its list index, matching the 1u << kind in onComponentAttached(): mask
// 4 gives index 2.
int tickKindOf(unsigned bit) { return std::countr_zero(bit); }
} // namespace

void World::tick(unsigned bit) {
    std::vector<Ticker>& list = ticking_[tickKindOf(bit)];
    // Components made during this pass wait for their start; the size is fixed here.
    const size_t n = list.size();
    // Entries are reached by index because a callback that creates components may make the vector
    // reallocate.
    for (size_t i = 0; i < n; ++i) {
        // Destruction waits for its step of the frame, so a component still
        // there is not freed while its tick runs.
        if (list[i].alive.expired()) continue;
        Component* c = list[i].component;
        // Attached components are listed at once, so this test is what keeps ticks from reaching
        // one that runStarts() has not taken yet.
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        switch (bit) {
        case TickUpdate: c->update(); break;
        case TickFixed: c->fixedUpdate(); break;
        case TickLate: c->lateUpdate(); break;
        case TickOverlay: c->onOverlay(); break;
        default: break;
        }
    }
}

// Erasing shifts entries that tick() walks by index, so it waits for the end of the frame. The
// expired test has to come first: the raw component pointer may be read only while its object
// lives.
void World::compactLists() {
    for (auto& list : ticking_)
        std::erase_if(list, [](const Ticker& t) { return t.alive.expired() || t.component->destroyed_; });
}

void World::setFocus(bool focused) {
    World* before = g_current;
    g_current = this;
    for (auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        // Walks a copy, so that onFocus() may add or remove components of this object.
        auto comps = o->components_;
        for (auto& c : comps)
            if (c->isActiveAndEnabled()) c->onFocus(focused);
    }
    g_current = before ? before : this;
}

// ---------------------------------------------------------------- scenes

void World::loadScene(int index) {
    // Nothing is loaded here: the request waits for runSceneLoad(). A later valid request replaces
    // an earlier one, while an unknown index leaves it standing.
    if (!sceneRegistry().count(index)) {
        log("there is no scene with build index " + std::to_string(index));
        return;
    }
    pendingScene_ = index;
}

void World::loadSceneNow(int index) {
    World* before = g_current;
    g_current = this;
    loadScene(index);
    runSceneLoad();
    g_current = before ? before : this;
}

void World::runSceneLoad() {
    if (pendingScene_ < 0) return;
    int index = pendingScene_;
    // Cleared before any callback runs, so a loadScene() made during the switch stays pending for
    // the next one.
    pendingScene_ = -1;
    for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->sceneUnloading();
    // Only roots are tested, because children go with their root: persistent_ on a child does not
    // save it.
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_ && !o->persistent_) queueDestroy(*o);
    runDestruction();
    activeScene_ = index;
    buildScene(index);
    for (size_t si = 0; si < systemOrder_.size(); ++si) systemOrder_[si]->sceneLoaded(index);
}

void World::buildScene(int index) {
    auto it = sceneRegistry().find(index);
    if (it == sceneRegistry().end()) return;
    // While this count is above zero, onComponentAttached() holds awakes back, so awake() sees the
    // finished scene. It is a count and not a flag because a builder may call instantiate(), which
    // opens a build of its own.
    ++building_;
    it->second.second(*this);
    --building_;
    finishBuild();
}

void World::finishBuild() {
    if (building_ > 0) return;
    // The list is moved out first, since an awake() may instantiate and so fill and flush
    // pendingAwake_ again.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& w : pending) {
        auto c = w.lock();
        if (c && !c->destroyed_) awakeAndEnable(*c);
    }
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(this, std::move(name));
    objects_.push_back(o);
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o.get());
        o->transform().touch();
    }
    return *o;
}

void World::onComponentAttached(Component& c) {
    // The mask is asked for once, here; a different answer later would not change which lists hold
    // the component.
    c.hooks_ = c.tickMask();
    for (int kind = 0; kind < kTickKinds; ++kind)
        if (c.hooks_ & (1u << kind)) ticking_[kind].push_back({&c, c.weak_from_this()});
    if (building_ > 0) {
        pendingAwake_.push_back(c.weak_from_this());
        return;
    }
    awakeAndEnable(c);
}

void World::awakeAndEnable(Component& c) {
    if (c.destroyed_ || !c.owner_->activeInHierarchy()) return; // awakes when first activated
    // The flag is set before the call, so that an awake() which changes activation cannot lead to
    // a second awake().
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Tested afresh because awake() may have disabled or destroyed the component or switched its
    // object off. A disabled component on an active object is awoken, but neither enabled nor
    // queued for its start.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.onEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(c.weak_from_this());
        }
    }
}

void World::refreshActivation(GameObject& root) {
    if (building_ > 0) {
        // Mid-build: awakes run when the build ends; only disables matter now.
        applyActive(root, root.parent_ ? root.parent_->activeInHierarchy() : true);
        return;
    }
    applyActive(root, root.parent_ ? root.parent_->activeInHierarchy() : true);
}

void World::applyActive(GameObject& o, bool parentActive) {
    if (o.destroyed_) return;
    bool active = parentActive && o.activeSelf_;
    auto comps = o.components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        // enabledCalled_ holds what the component was last told, so comparing it with the wanted
        // state calls onEnable() or onDisable() only on a change.
        bool shouldRun = active && c->enabled_;
        if (shouldRun && !c->enabledCalled_) {
            if (building_ == 0 || c->awoken_) awakeAndEnable(*c);
        } else if (!shouldRun && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        // Routines end when the object goes inactive; disabling just the component does not stop
        // them here.
        if (!active) stopRoutines(*c);
    }
    auto kids = o.children_;
    for (auto* ch : kids) applyActive(*ch, active);
}

GameObject& World::instantiate(const GameObject& tmpl, const Vec3& pos, const Quat& rot, GameObject* parent) {
    GameObject& copy = instantiate(tmpl, parent);
    copy.transform().setPosition(pos);
    copy.transform().setRotation(rot);
    return copy;
}

GameObject& World::instantiate(const GameObject& tmpl, GameObject* parent) {
    detail::CloneRemap remap;
    ++building_;
    GameObject& copy = cloneTree(tmpl, parent, remap);
    copy.name_ = tmpl.name_ + "(Clone)";
    detail::CloneRemap* outer = detail::activeCloneRemap();
    // Active only while components are copied: the copy constructor of Ref then records a fixup in
    // this map. The outer map is put back afterwards, for a copy made inside another copy.
    detail::activeCloneRemap() = &remap;
    cloneComponents(tmpl, copy, remap);
    detail::activeCloneRemap() = outer;
    // Run once the map is complete, since a Ref may point at a component copied after it. A target
    // outside the template is not in the map and stays as it is.
    for (auto& f : remap.fixups) f();
    // Without a parent, local and world placement are the same, so the copy takes the template's
    // world position and rotation. Its scale stays the template's local scale.
    if (parent == nullptr) {
        copy.transform().setLocalPosition(tmpl.transform().position());
        copy.transform().setLocalRotation(tmpl.transform().rotation());
    }
    --building_;
    finishBuild();
    return copy;
}

GameObject& World::cloneTree(const GameObject& src, GameObject* parent, detail::CloneRemap& remap) {
    GameObject& o = createObject(src.name_, parent);
    // Goes through retag() because setting tag_ alone would leave the copy out of the index that
    // findWithTag() reads.
    if (src.tag_ != kUntagged) retag(o, src.tag_);
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.transform_.setLocalPosition(src.transform_.localPosition());
    o.transform_.setLocalRotation(src.transform_.localRotation());
    o.transform_.setLocalScale(src.transform_.localScale());
    remap.map[&src] = o.shared_from_this();
    for (auto* ch : src.children_)
        if (!ch->destroyed_) cloneTree(*ch, &o, remap);
    return o;
}

void World::cloneComponents(const GameObject& src, GameObject& dst, detail::CloneRemap& remap) {
    // First make every component so that Refs between them can be remapped.
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        auto copy = c->cloneComponent();
        // One component that gives no copy does not stop the rest of the tree from being copied.
        if (!copy) {
            log(std::string("the component ") + c->className() + " of " + src.name_ + " cannot be copied");
            continue;
        }
        remap.map[c.get()] = copy;
        copy->owner_ = &dst;
        dst.components_.push_back(copy);
        onComponentAttached(*copy);
    }
    for (size_t i = 0; i < src.children_.size() && i < dst.children_.size(); ++i)
        cloneComponents(*src.children_[i], *dst.children_[i], remap);
}

void World::destroy(GameObject& obj, float delaySeconds) {
    if (obj.destroyed_) return;
    // The delay counts game time, so it stands still while the time scale is 0.
    if (delaySeconds > 0) {
        delayedDestroy_.push_back({obj.weak_from_this(), gameTime_ + delaySeconds});
        return;
    }
    queueDestroy(obj);
}

void World::destroy(Component& c) {
    if (c.destroyed_) return;
    destroyComponents_.push_back(c.weak_from_this());
}

// Empties every destruction queue, so whatever else was waiting goes now too, not just obj.
void World::destroyImmediate(GameObject& obj) {
    queueDestroy(obj);
    runDestruction();
}

void World::queueDestroy(GameObject& o) {
    if (o.destroyQueued_ || o.destroyed_) return;
    // The queue holds raw pointers; this flag keeps an object from entering it twice.
    o.destroyQueued_ = true;
    destroyQueue_.push_back(&o);
}

// Children go before their parent's components. onDisable() is called only on components that were
// enabled, and onDestroy() only on those that were awoken. Objects are just marked here;
// runDestruction() releases them.
void World::destroyNow(GameObject& o) {
    if (o.destroyed_) return;
    auto kids = o.children_;
    for (auto* ch : kids) destroyNow(*ch);
    auto comps = o.components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        stopRoutines(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        c->destroyed_ = true;
    }
    o.destroyed_ = true;
}

// Works in stages: delayed requests that are due join the queue, single components go, then whole
// objects in batches, and last the lists are swept.
void World::runDestruction() {
    for (auto& d : delayedDestroy_) {
        auto o = d.obj.lock();
        if (o && !o->destroyed_ && d.due <= gameTime_ + 1e-9) queueDestroy(*o);
    }
    std::erase_if(delayedDestroy_, [this](const DelayedDestroy& d) {
        auto o = d.obj.lock();
        return !o || o->destroyed_ || o->destroyQueued_ || d.due <= gameTime_ + 1e-9;
    });
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& w : comps) {
        auto c = w.lock();
        if (!c || c->destroyed_) continue;
        stopRoutines(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        c->destroyed_ = true;
        std::erase(c->owner_->components_, c);
    }
    // With no object queued, the sweeps over all tags and objects below are skipped.
    if (destroyQueue_.empty()) return;
    // onDestroy may destroy more objects: keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto* o : queue) {
            if (o->destroyed_) continue;
            destroyNow(*o);
        }
        // Unlinking waits until the whole batch is marked, so a child whose parent died too needs
        // no removal from the parent's list.
        for (auto* o : queue) {
            if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
        }
    }
    // Tag lists hold raw pointers, so they must be swept before objects_ lets go of the objects.
    for (auto& [tag, list] : tagged_) std::erase_if(list, [](const GameObject* o) { return o->destroyed_; });
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
}

GameObject* World::findImpl(std::string_view path, bool activeOnly) const {
    bool rootOnly = false;
    if (!path.empty() && path.front() == '/') {
        rootOnly = true;
        path.remove_prefix(1);
    }
    // "/A/B" gives rootOnly, first "A" and rest "B"; without the leading slash, "A" may sit at any
    // depth. A candidate that lacks the rest of the path, or is inactive when activeOnly is set,
    // does not end the search.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& o : objects_) {
        if (o->destroyed_ || o->name_ != first) continue;
        if (rootOnly && o->parent_) continue;
        GameObject* hit = rest.empty() ? o.get() : o->findPath(rest);
        if (hit && !hit->destroyed_ && (!activeOnly || hit->activeInHierarchy())) return hit;
    }
    return nullptr;
}

GameObject* World::find(std::string_view nameOrPath) const { return findImpl(nameOrPath, true); }
GameObject* World::findIncludingInactive(std::string_view nameOrPath) const { return findImpl(nameOrPath, false); }

void World::retag(GameObject& o, std::string tag) {
    // The old entry has to go, because lookups trust the list and do not compare tag_ again.
    if (o.tag_ != kUntagged)
        if (auto it = tagged_.find(o.tag_); it != tagged_.end()) std::erase(it->second, &o);
    o.tag_ = std::move(tag);
    if (o.tag_ == kUntagged) return;
    auto& list = tagged_[o.tag_];
    // Keeps each list sorted by id_, whatever order the tags were given in: id 5 lands between 3
    // and 9.
    auto at = std::upper_bound(list.begin(), list.end(), o.id_,
                               [](std::uint64_t id, const GameObject* x) { return id < x->id_; });
    list.insert(at, &o);
}

GameObject* World::findWithTag(std::string_view tag) const {
    // Untagged objects are in no list, so this case scans them all.
    if (tag == kUntagged) {
        for (auto& o : objects_)
            if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
        return nullptr;
    }
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return nullptr;
    // Destroyed objects stay listed until runDestruction() sweeps them, hence the test.
    for (GameObject* o : it->second)
        if (!o->destroyed_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (tag == kUntagged) {
        for (auto& o : objects_)
            if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
        return out;
    }
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return out;
    for (GameObject* o : it->second)
        if (!o->destroyed_ && o->activeInHierarchy()) out.push_back(o);
    return out;
}

// A component on an active object wins even over an earlier one on an inactive object; the first
// inactive match is only the fallback. The component's own enabled state is not looked at.
Component* World::findComponentByName(std::string_view className) const {
    Component* inactive = nullptr;
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        if (Component* c = o->getComponentByName(className)) {
            if (o->activeInHierarchy()) return c;
            if (!inactive) inactive = c;
        }
    }
    return inactive;
}

} // namespace dw
