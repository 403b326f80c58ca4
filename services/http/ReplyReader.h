#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace varnholm {

/// Thrown by a JSON reader when the text is not JSON or does not fit the reply's type. Readers
/// may throw nlohmann's own errors instead: the HTTP layer treats both alike.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when a plain-text reply cannot be converted to the reply's type.
class PlainTextConversionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

/// The general conversion of a plain-text reply: truth values from "true" or "false" in any case
/// with blanks around, texts as they stand, whole numbers; an optional type turns an empty text
/// into no value. Any other type cannot be converted.
template <class T>
T ConvertPlainText(const QString& text) {
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const QString trimmed = text.trimmed();
        if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            return false;
        }
        throw PlainTextConversionError("String was not recognized as a valid Boolean.");
    } else if constexpr (std::is_integral_v<T>) {
        bool ok = false;
        const qlonglong value = text.trimmed().toLongLong(&ok);
        if (!ok || value < qlonglong(std::numeric_limits<T>::min()) ||
            value > qlonglong(std::numeric_limits<T>::max())) {
            throw PlainTextConversionError("Input string was not in a correct format.");
        }
        return T(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (text.isEmpty()) {
            return std::nullopt;
        }
        return ConvertPlainText<typename T::value_type>(text);
    } else {
        throw PlainTextConversionError("Plain text cannot be converted to the reply's type.");
    }
}

/// How a typed request reads a successful reply into T.
template <class T>
struct ReplyReader {
    /// Reads the body as JSON; a blank body arrives as "null". Throws JsonReadError (or a JSON
    /// library error) when the text is not JSON or does not fit T.
    std::function<T(const QByteArray& json)> fromJson;
    /// Converts a "text/plain" body; when unset, ConvertPlainText<T> applies.
    std::function<T(const QString& text)> fromPlainText;
    /// Reads on a worker thread, for large replies that would hold up the main thread; the
    /// readers then touch nothing but the text they are given.
    bool readOnWorker = false;

    T ReadPlainText(const QString& text) const {
        return fromPlainText ? fromPlainText(text) : ConvertPlainText<T>(text);
    }
};

/// Readers for the replies that are a single JSON value; `null` gives no value.
ReplyReader<std::optional<bool>> BoolReply();
ReplyReader<std::optional<QString>> StringReply();

}  // namespace varnholm
