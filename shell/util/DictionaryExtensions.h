#pragma once

#include <QString>

#include <map>
#include <optional>

namespace varnholm::DictionaryExtensions {

/// Sets the value under the key, adding the key when it is missing.
template <class Map, class Key, class Value>
void AddOrUpdate(Map& dictionary, const Key& key, Value value) {
    dictionary.insert_or_assign(key, std::move(value));
}

/// The value of the first key, in key order, that contains `partialKey` (case-sensitive).
template <class Value>
std::optional<Value> TryGetPartialMatch(const std::map<QString, Value>& dictionary, const QString& partialKey) {
    for (const auto& [key, value] : dictionary) {
        if (key.contains(partialKey, Qt::CaseSensitive)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace varnholm::DictionaryExtensions
