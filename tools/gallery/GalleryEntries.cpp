/*
 * Joins the entries of each area into one list and picks the language of sample texts.
 */
#include "tools/gallery/GalleryEntries.h"

#include "shopping/common/ShoppingEnvironment.h"

namespace varnholm::gallery {

QString SampleText(const char* english, const char* finnish) {
    const auto& language = shopping::ShoppingEnvironment::Current().languageCode;
    // English also serves when no language function is set.
    return QString::fromUtf8(language && language() == QLatin1String("fi") ? finnish : english);
}

const std::vector<Entry>& Entries() {
    // Built once, on the first call; texts computed while listing keep the language of that
    // moment.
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
