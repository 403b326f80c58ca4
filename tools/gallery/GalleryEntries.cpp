#include "tools/gallery/GalleryEntries.h"

namespace varnholm::gallery {

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all;
        AddShellEntries(all);
        AddControlEntries(all);
        AddPopupEntries(all);
        AddTravelEntries(all);
        AddAccountEntries(all);
        AddShoppingEntries(all);
        AddParkingEntries(all);
        return all;
    }();
    return entries;
}

void RegisterFeatures(App::Options& options) {
    (void)options;  // the feature screens add themselves here as they arrive
}

}  // namespace varnholm::gallery
