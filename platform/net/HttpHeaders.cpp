/*
 * Keeps headers in a plain list that is searched from the front, so order and repeated names
 * survive. Every lookup goes through one comparison that ignores case.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace varnholm::net {
namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        // Going through Set means that a name listed twice ends up once, with its last value.
        Set(entry.first, entry.second);
    }
}

void HttpHeaders::Set(const QString& name, const QString& value) {
    const auto first =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return SameName(entry.first, name); });
    if (first == entries_.end()) {
        entries_.emplace_back(name, value);
        return;
    }
    // The entry keeps its place and its spelling. With A:1, B:2, a:3, setting "a" to 9 leaves A:9,
    // B:2; the erase starts one past the updated entry to spare it.
    first->second = value;
    entries_.erase(std::remove_if(std::next(first), entries_.end(),
                                  [&](const Entry& entry) { return SameName(entry.first, name); }),
                   entries_.end());
}

void HttpHeaders::Add(const QString& name, const QString& value) {
    entries_.emplace_back(name, value);
}

void HttpHeaders::Remove(const QString& name) {
    std::erase_if(entries_, [&](const Entry& entry) { return SameName(entry.first, name); });
}

QStringList HttpHeaders::Values(const QString& name) const {
    QStringList values;
    for (const Entry& entry : entries_) {
        if (SameName(entry.first, name)) {
            values.append(entry.second);
        }
    }
    return values;
}

QString HttpHeaders::Value(const QString& name) const {
    const QStringList values = Values(name);
    // An absent name and an empty value look alike here; Contains tells them apart.
    return values.isEmpty() ? QString() : values.first();
}

bool HttpHeaders::Contains(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return SameName(entry.first, name); });
}

}  // namespace varnholm::net
