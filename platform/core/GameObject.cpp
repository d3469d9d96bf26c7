/*
 * Keeps the tree of scene objects and the components on each, and tells the World about changes it
 * must act on. Parent and child links are raw pointers kept in step by setParent, while components
 * are held by shared_ptr. Whether an object is active depends on its ancestors too, so setActive
 * and setParent both call refreshActivation after their change. Lookups by name skip destroyed
 * children and components, which can still be in the lists.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace dw {

namespace detail {
// Returns a reference to the pointer, so a caller can both set and clear it; each thread has its
// own.
CloneRemap*& activeCloneRemap() {
    static thread_local CloneRemap* remap = nullptr;
    return remap;
}
std::shared_ptr<void> sharedOf(const GameObject* o) {
    return std::const_pointer_cast<GameObject>(o->shared_from_this());
}
std::shared_ptr<void> sharedOf(const Component* c) {
    return std::const_pointer_cast<Component>(c->shared_from_this());
}
bool isGone(const GameObject* o) { return o->isDestroyed(); }
bool isGone(const Component* c) { return c->isDestroyed(); }
} // namespace detail

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)) {
    id_ = world_ ? world_->nextId() : 0;
}

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    if (world_)
        world_->retag(*this, std::move(t));
    else
        tag_ = std::move(t);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    activeSelf_ = on;
    world_->refreshActivation(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // A loop in the tree would make the walks up parent_ run forever.
    if (parent && parent->isChildOf(this)) {
        log("cannot parent " + name_ + " under its own child " + parent->name());
        return;
    }
    // Read before the parent changes, because the world pose depends on it.
    Vec3 wp = transform_.position();
    Quat wr = transform_.rotation();
    Vec3 ws = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    transform_.touch();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        transform_.setPosition(wp);
        transform_.setRotation(wr);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3(1.0f);
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5.
        // An axis where the parent has scale 0 keeps the world value, avoiding a division by zero.
        transform_.setLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                      ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    world_->refreshActivation(*this);
}

GameObject* GameObject::child(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name && !c->destroyed_) return c;
    return nullptr;
}

// "a/b" looks for child a, then for b below it. An empty path gives this object itself, one
// trailing slash is ignored, and a missing step ends the search with null.
GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        cur = cur->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Component* GameObject::getComponentByName(std::string_view className) const {
    for (auto& c : components_)
        if (!c->destroyed_ && className == c->className()) return c.get();
    return nullptr;
}

bool GameObject::sendOperation(std::string_view op, const OpArg& arg) {
    // Showing and hiding an object is an operation of the object itself, so a
    // button can open or close a panel without a component of its own.
    if (op == "SetActive") {
        setActive(detail::opArgInt(arg) != 0);
        return true;
    }
    bool any = false;
    // Copy: an operation may add components to this object.
    auto comps = components_;
    for (auto& c : comps) {
        // Checked at each turn, since an operation run earlier in the loop may have destroyed this
        // component.
        if (c->destroyed_ || !c->hasOperation(op)) continue;
        any = true;
        c->callOperation(op, arg);
    }
    if (!any) log(name_ + " has no component with the operation " + std::string(op));
    return any;
}

void GameObject::dontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    // persistent() reads only the root's flag, so an object later moved under another root follows
    // that one.
    root->persistent_ = true;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::attach(std::shared_ptr<Component> c) {
    // The owner is set and the component listed before the world hears of it, so code run from
    // there can already use both.
    c->owner_ = this;
    components_.push_back(c);
    world_->onComponentAttached(*c);
}

} // namespace dw
