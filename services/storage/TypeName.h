#pragma once

#include <QString>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace varnholm {

/// The readable name of a type, for messages that name it ("varnholm::Order").
template <class T>
QString TypeName() {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : typeid(T).name());
}

}  // namespace varnholm
