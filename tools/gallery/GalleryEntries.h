#pragma once

#include "app/App.h"

#include <QString>

#include <functional>
#include <vector>

namespace varnholm::gallery {

/// One screen, popup or sheet of controls the gallery can open, named after its class.
struct Entry {
    QString name;
    /// Brings the running app to the state that shows it.
    std::function<void(App&)> open;
};

/// A sample text of the gallery's own data: `english`, or `finnish` when the gallery draws the Finnish app.
QString SampleText(const char* english, const char* finnish);

/// Every entry, in the order listed.
const std::vector<Entry>& Entries();

// Each area lists its own entries, in tools/gallery/entries/<Area>Entries.cpp.
void AddShellEntries(std::vector<Entry>& entries);
void AddControlEntries(std::vector<Entry>& entries);
void AddPopupEntries(std::vector<Entry>& entries);
void AddTravelEntries(std::vector<Entry>& entries);
void AddAccountEntries(std::vector<Entry>& entries);
void AddShoppingEntries(std::vector<Entry>& entries);
void AddParkingEntries(std::vector<Entry>& entries);

}  // namespace varnholm::gallery
