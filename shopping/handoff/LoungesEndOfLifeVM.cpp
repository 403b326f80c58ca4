/*
 * Sets up the lounge notice with its text keys and web pages, and pushes it onto the navigation.
 */
#include "shopping/handoff/LoungesEndOfLifeVM.h"

#include "shopping/common/ShoppingEnvironment.h"

#include "shell/navigation/ViewManager.h"

namespace varnholm::shopping {

// The two pages are named as members of the website settings, not as finished addresses, so the
// settings in the environment decide where the button leads.
LoungesEndOfLifeVM::LoungesEndOfLifeVM(Environment environment)
    : WebNoticeVM({.titleKey = QStringLiteral("ServiceList.Lounges.Title"),
                   .descriptionKey = QStringLiteral("Lounge.AvailableFromWeb.Description"),
                   .buttonKey = QStringLiteral("Lounge.AvailableFromWeb.CallToAction"),
                   .finnishPage = &AppWebsiteSettings::LoungeWebUrlFi,
                   .englishPage = &AppWebsiteSettings::LoungeWebUrlEn},
                  std::move(environment)) {}

void OpenLoungeNotice() {
    const auto navigation = ViewManager::Instance();
    if (!navigation) {
        return;
    }
    const ShoppingEnvironment& shopping = ShoppingEnvironment::Current();
    // The environment is filled before the view model is made, because the constructor moves it
    // into the base class.
    LoungesEndOfLifeVM::Environment environment;
    environment.websiteSettings = shopping.websiteSettings;
    environment.languageCode = shopping.languageCode;
    environment.openUrlAsSignedIn = shopping.openUrlAsSignedIn;
    navigation->AddContentPresenter(std::make_shared<LoungesEndOfLifeVM>(std::move(environment)));
}

}  // namespace varnholm::shopping
