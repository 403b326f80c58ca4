#pragma once

#include <QDateTime>

#include <string>

namespace varnholm::sandbox {

struct Backend;

/// Creates the demo traveller: a profile, three cards (one that is always declined), followed
/// flights and one past or current order of every receipt kind, all relative to `now`.
void SeedDemoAccount(Backend& backend, const std::string& email, const std::string& password, const QDateTime& now);

}  // namespace varnholm::sandbox
