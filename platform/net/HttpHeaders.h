#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace varnholm::net {

/// Header names and values in the order they were added. Names compare without regard to case;
/// a reply may carry one name several times.
class HttpHeaders {
public:
    using Entry = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries);

    /// Sets `name` to `value`, replacing every earlier value of that name in place.
    void Set(const QString& name, const QString& value);
    /// Adds one more value under `name`, keeping earlier ones.
    void Add(const QString& name, const QString& value);
    void Remove(const QString& name);

    /// Every value of `name`, in order; empty when it is absent.
    QStringList Values(const QString& name) const;
    /// The first value of `name`, or an empty text when it is absent.
    QString Value(const QString& name) const;
    bool Contains(const QString& name) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }

    friend bool operator==(const HttpHeaders&, const HttpHeaders&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace varnholm::net
