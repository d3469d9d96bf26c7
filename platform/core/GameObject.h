#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace dw {

class World;

// dynamic_cast<T*>(c), remembered per concrete class: whether a class is a T,
// and where its T sits in it, never changes, and the UI walk and the
// components' look-ups ask it of the same few classes many times a frame. A
// small table per T and per thread, keyed by the class's type_info; a class
// whose type_info is duplicated (across libraries) only misses the table.
template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        constexpr std::ptrdiff_t notAT = PTRDIFF_MIN;
        struct Entry {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = notAT;
        };
        thread_local Entry table[16];
        const std::type_info* type = &typeid(*c);
        Entry& e = table[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
        if (e.type != type) {
            T* t = dynamic_cast<T*>(c);
            e = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : notAT};
            return t;
        }
        return e.offset == notAT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
    }
}
template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

// A thing in a scene: name, tag, layer, active flag, parent and children, a
// transform and components. Made and destroyed through the World (Objects::).
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World* world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Re-parents; keepWorld keeps the world pose (as a player would expect when
    // an item is picked up and carried), otherwise the local pose is kept.
    void setParent(GameObject* parent, bool keepWorld = true);
    GameObject* child(std::string_view name) const;    // direct child by name (active or not)
    GameObject* findPath(std::string_view path) const; // "a/b/c" below this object
    bool isChildOf(const GameObject* ancestor) const;

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    Component* getComponentByName(std::string_view className) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Calls the operation on every component of this object that has it
    // (how buttons and animation events reach their target). Logs when none has it.
    // "SetActive" with 1 or 0 shows or hides the object itself.
    bool sendOperation(std::string_view op, const OpArg& arg = {});

    // Survives scene loads (applies to the root of this object's tree).
    void dontDestroyOnLoad();
    bool persistent() const;
    bool isDestroyed() const { return destroyed_; }
    World& world() const { return *world_; }
    std::uint64_t id() const { return id_; }

private:
    friend class World;
    friend class Component;
    void attach(std::shared_ptr<Component> c);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyed_ = false; // freed at the end of the frame
    bool destroyQueued_ = false;
    std::uint64_t id_ = 0;
    Transform transform_{this};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Whether an object that may be gone is shown (its own flag; a gone one is not).
inline bool isShown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
// Shows or hides an object that may be gone (then nothing happens).
inline void setShown(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}
// The same for a widget or any component: its object shows or hides.
template <class T>
requires std::is_base_of_v<Component, T>
void setShown(const Ref<T>& c, bool on) {
    if (T* comp = c.get()) comp->gameObject().setActive(on);
}

} // namespace dw
