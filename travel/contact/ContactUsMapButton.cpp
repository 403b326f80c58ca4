#include "travel/contact/ContactUsMapButton.h"

#include "platform/widgets/Button.h"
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

void ContactUsMapButton::OnStarted() {
    if (auto* button = GetComponent<widgets::Button>()) {
        clicks_ = button->Clicked().Subscribe([](const rx::Unit&) { OpenMap(); });
    }
}

}  // namespace varnholm
