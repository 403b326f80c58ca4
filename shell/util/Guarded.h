#pragma once

#include <QObject>
#include <QPointer>

namespace varnholm {

/// A guarded reference to an interface implemented by a QObject: it reads null once the object
/// has been destroyed, so a stored reference can never dangle.
template <class Interface>
class Guarded {
public:
    Guarded() = default;
    Guarded(std::nullptr_t) {}  // NOLINT: null converts implicitly, as for a pointer
    Guarded(Interface* target, QObject* object) : object_(object), target_(object ? target : nullptr) {}

    /// Guards an object that implements the interface itself.
    template <class T>
    requires std::is_base_of_v<QObject, T> && std::is_base_of_v<Interface, T> Guarded(T* object)
        : Guarded(static_cast<Interface*>(object), static_cast<QObject*>(object)) {}  // NOLINT

    Interface* get() const { return object_ ? target_ : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    QObject* Object() const { return object_.data(); }

    bool operator==(const Guarded& other) const { return get() == other.get(); }
    bool operator==(const Interface* other) const { return get() == other; }

private:
    QPointer<QObject> object_;
    Interface* target_ = nullptr;
};

}  // namespace varnholm
