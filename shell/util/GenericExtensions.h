#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>

namespace varnholm::GenericExtensions {

/// True when the value's exact run-time type is one of `Types`; a base type does not match a subclass.
template <class... Types, class T>
bool IsOneOf(const T& value) {
    const std::type_index actual(typeid(value));
    return ((actual == std::type_index(typeid(Types))) || ...);
}

/// Calls the action with the value.
template <class T>
void Act(T& value, const std::function<void(T&)>& action) {
    action(value);
}

}  // namespace varnholm::GenericExtensions
