#pragma once

#include <QString>
#include <QStringList>

#include <type_traits>

namespace varnholm::text {

/// Replaces each "{n}" of `pattern` with `arguments[n]`. Everything else stands as written: stray
/// braces, "{x}", "{ 0}" and numbers without an argument. Arguments are never scanned themselves,
/// so a value from outside cannot pull in another argument.
QString FormatList(const QString& pattern, const QStringList& arguments);

namespace detail {

inline QString ToText(const QString& value) {
    return value;
}

inline QString ToText(const char* value) {
    return QString::fromUtf8(value);
}

/// Numbers of every width, written as QString::number writes them.
template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
QString ToText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return QString::number(static_cast<double>(value));
    } else if constexpr (std::is_signed_v<T>) {
        return QString::number(static_cast<qlonglong>(value));
    } else {
        return QString::number(static_cast<qulonglong>(value));
    }
}

}  // namespace detail

/// "{0} of {1}" with any mix of texts and numbers: Format("{0} of {1}", 2, 5) gives "2 of 5".
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
    return FormatList(pattern, QStringList{detail::ToText(arguments)...});
}

}  // namespace varnholm::text
