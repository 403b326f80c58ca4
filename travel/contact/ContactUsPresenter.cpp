/*
 * Sets up the contact screen's title bar and offers the map button only once the information desk
 * is known. OnCreated hides the button and asks the services directory; an answer containing the
 * desk stores it, connects the tap and shows the button. A missing context or directory, an error,
 * or a list without the desk leaves the button hidden.
 */
#include "travel/contact/ContactUsPresenter.h"

#include "platform/scene/SceneObject.h"
#include "services/storage/Service.h"
#include "travel/common/TravelContext.h"
#include "travel/contact/ContactUsMapButton.h"
#include "travel/map/MapPresenter.h"

namespace varnholm {

void ContactUsPresenter::OnCreated() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Contact.ContactUs");
    options->HideBackground = true;
    // Over the light screen the see-through bar needs dark writing.
    options->TitleColor = ColorName::DarkBlueText;
    options->BackButtonColor = ColorName::BrightBlue;
    SetTitleBarOptions(options);
    // Hidden before the early return and before subscribing, since an answer that arrived during
    // Subscribe would otherwise have its button hidden again.
    _openOnMapButton->Object()->SetActive(false);
    const auto context = RunningTravelContext();
    if (!context || !context->servicesDirectory) {
        return;
    }
    const QString deskId = context->settings.infoServiceId;
    // The read belongs to the screen object: an answer after it has gone changes nothing.
    context->servicesDirectory->Services().Subscribe(
        life_,
        [this, deskId](const ServiceList& services) {
            for (const auto& service : services) {
                if (service && service->Id() == deskId) {
                    _infoService = service;
                    break;
                }
            }
            if (!_infoService) {
                return;
            }
            _openOnMapButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { OpenOnMap(); });
            _openOnMapButton->Object()->SetActive(true);
        },
        [](rx::Error) {});
}

void ContactUsPresenter::OpenOnMap() {
    // The local copy keeps the desk alive while the map opens, whatever happens to this screen
    // meanwhile.
    const std::shared_ptr<Service> desk = _infoService;
    // Without a stored desk the map still opens and only the selection is skipped.
    if (MapPresenter* map = ContactUsMapButton::OpenMap(); map && desk) {
        map->SelectServiceOnMap(*desk);
    }
}

}  // namespace varnholm
