/*
 * Stores a section's key and has the label show that key's text at once.
 */
#include "shell/chrome/SideMenuSection.h"

namespace varnholm {

void SideMenuSection::Init(const QString& sectionKey) {
    _sectionKey = sectionKey;
    if (localizer) {
        localizer->SetLocalizedKey(sectionKey);
        localizer->Refresh();
    }
}

}  // namespace varnholm
