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

}  // namespace varnholm::gallery
