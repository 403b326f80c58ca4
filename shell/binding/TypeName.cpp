/*
 * Turns a run-time type into readable text with the C++ ABI demangler, falling back to the mangled
 * name when that fails.
 */
#include "shell/binding/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace varnholm {

QString FullTypeName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? QString::fromLatin1(demangled.get()) : QString::fromLatin1(type.name());
}

QString ShortTypeName(std::type_index type) {
    const QString full = FullTypeName(type);
    const qsizetype template_ = full.indexOf('<');
    // Cutting at the first < keeps template arguments out of the search:
    // varnholm::Box<varnholm::Item> gives Box<varnholm::Item>.
    const QString head = template_ < 0 ? full : full.left(template_);
    const qsizetype colon = head.lastIndexOf(QLatin1String("::"));
    return colon < 0 ? full : full.mid(colon + 2);
}

}  // namespace varnholm
