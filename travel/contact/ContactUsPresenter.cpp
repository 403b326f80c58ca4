#include "travel/contact/ContactUsPresenter.h"

#include "platform/scene/SceneObject.h"
#include "services/storage/Service.h"
#include "shell/navigation/ViewManager.h"
#include "travel/common/TravelContext.h"
#include "travel/map/MapPresenter.h"

namespace varnholm {
namespace {

MapPresenter* PushMap() {
    const auto navigation = ViewManager::Instance();
    if (!navigation || !navigation->GetPresenter<MapPresenter>()) {
        return nullptr;
    }
    return navigation->AddContentPresenter<MapPresenter>(false);
}

rx::Disposable OnTap(scene::Component& component, std::function<void()> action) {
    auto* button = component.GetComponent<widgets::Button>();
    return button ? button->Clicked().Subscribe([action](const rx::Unit&) { action(); }) : rx::Disposable();
}

}  // namespace

void ContactUsPresenter::OnCreated() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Contact.ContactUs");
    options->HideBackground = true;
    // Over the light screen the see-through bar needs dark writing.
    options->TitleColor = ColorName::DarkBlueText;
    options->BackButtonColor = ColorName::BrightBlue;
    SetTitleBarOptions(options);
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
    const std::shared_ptr<Service> desk = _infoService;
    if (MapPresenter* map = PushMap(); map && desk) {
        map->SelectServiceOnMap(*desk);
    }
}

void ContactUsMapButton::OnStarted() {
    clicks_ = OnTap(*this, [] { PushMap(); });
}

void PhoneNumberButton::OnStarted() {
    clicks_ = OnTap(*this, [] {
        if (const auto context = RunningTravelContext(); context && context->openExternal) {
            // "tel:" and the number alone: after "tel://" the number would be read as a host name, and
            // the spaces that make it readable on screen have no place in the address.
            QString number = context->settings.contactPhoneNumber;
            number.remove(QLatin1Char(' '));
            context->openExternal(QUrl(QStringLiteral("tel:") + number));
        }
    });
}

}  // namespace varnholm
