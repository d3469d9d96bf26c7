#pragma once
// Ref<T>: a reference to an object or component that may be destroyed. It
// reads as null once the target is gone, so a component never follows a
// dangling pointer. Copying a template remaps Refs that point inside the
// template onto the copy's own objects and components.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dw {

class GameObject;
class Component;

namespace detail {
// Active while a template is copied: maps each source object/component to its copy.
struct CloneRemap {
    std::unordered_map<const void*, std::shared_ptr<void>> map;
    std::vector<std::function<void()>> fixups;
};
CloneRemap*& activeCloneRemap();
std::shared_ptr<void> sharedOf(const GameObject* o);
std::shared_ptr<void> sharedOf(const Component* c);
bool isGone(const GameObject* o);
bool isGone(const Component* c);
} // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* raw) { reset(raw); }
    Ref(const Ref& other) : ptr_(other.ptr_), raw_(other.raw_) { registerFixup(); }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        raw_ = other.raw_;
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;
    Ref& operator=(T* raw) {
        reset(raw);
        return *this;
    }

    // The weak pointer says whether the target still lives, without taking a
    // share of it: a lock and release on every read cost more than the read.
    T* get() const {
        if (ptr_.expired() || detail::isGone(raw_)) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    void reset(T* raw) {
        if (!raw) {
            ptr_.reset();
            raw_ = nullptr;
            return;
        }
        auto shared = std::static_pointer_cast<T>(detail::sharedOf(raw));
        ptr_ = shared;
        raw_ = shared.get();
    }
    void registerFixup() {
        auto* remap = detail::activeCloneRemap();
        if (!remap) return;
        remap->fixups.emplace_back([this, remap] {
            auto s = ptr_.lock();
            if (!s) return;
            auto it = remap->map.find(static_cast<const void*>(s.get()));
            if (it == remap->map.end()) return;
            auto copy = std::static_pointer_cast<T>(it->second);
            ptr_ = copy;
            raw_ = copy.get();
        });
    }
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr; // what ptr_ points at, read only while ptr_ has not expired
};

} // namespace dw
