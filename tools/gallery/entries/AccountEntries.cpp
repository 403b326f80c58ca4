#include "tools/gallery/GalleryEntries.h"

namespace varnholm::gallery {

void AddAccountEntries(std::vector<Entry>& entries) {
    (void)entries;  // this area's screens and sheets are listed here as they arrive
}

}  // namespace varnholm::gallery
