/*
 * Looks for the map presenter before adding it, so an app without one gets null and its navigation
 * stays as it was.
 */
#include "travel/contact/ContactUsMapButton.h"

#include "shell/navigation/ViewManager.h"
#include "travel/map/MapPresenter.h"

namespace varnholm {

MapPresenter* ContactUsMapButton::OpenMap() {
    const auto navigation = ViewManager::Instance();
    if (!navigation || !navigation->GetPresenter<MapPresenter>()) {
        return nullptr;
    }
    return navigation->AddContentPresenter<MapPresenter>(false);
}

}  // namespace varnholm
