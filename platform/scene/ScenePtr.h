#pragma once

#include <QPointer>

#include <type_traits>

namespace varnholm::scene {

/// A guarded reference to a scene object or component: it reads as null as soon as its target is
/// destroyed (already when Destroy is called, not only once the object is freed).
template <class T>
class ScenePtr {
public:
    ScenePtr() = default;
    ScenePtr(T* target) : target_(target) {}  // NOLINT: converts like a pointer

    T* get() const {
        T* target = target_.data();
        return target && !IsDestroyed(target) ? target : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ScenePtr& other) const { return get() == other.get(); }

private:
    static bool IsDestroyed(T* target) {
        if constexpr (requires { target->IsDestroyed(); }) {
            return target->IsDestroyed();
        } else {
            return target->Object() == nullptr || target->Object()->IsDestroyed();
        }
    }

    QPointer<T> target_;
};

}  // namespace varnholm::scene
