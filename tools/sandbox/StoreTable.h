#pragma once

#include "tools/sandbox/Catalogue.h"

#include <string>

namespace varnholm::sandbox {

/// One store of the catalogue, as the store lists and the product lines both need it.
struct StoreSpec {
    const char* id;
    StoreKind kind;
    const char* name;
    const char* finnishName;
    const char* serviceId;
    const char* english;
    const char* finnish;
    bool airside;  // behind passport control
};

/// The store with this id, or null.
const StoreSpec* FindStore(const std::string& id);

}  // namespace varnholm::sandbox
