#pragma once

#include "app/App.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/Presenter.h"

namespace varnholm::testing {

/// Stands in for the home screen in the shell's journeys: the root with the side-menu button.
class JourneyHomePresenter : public Presenter {
    Q_OBJECT

public:
    JourneyHomePresenter() {
        SetAnalyticsName(QStringLiteral("Home"));
        auto options = std::make_shared<varnholm::TitleBarOptions>();
        options->TitleKey = QStringLiteral("Journey.Home.Title");
        SetTitleBarOptions(options);
    }
};

/// Registers the stand-in home screen with the app and as a QML type.
void RegisterJourneyHome(App::Options& options);

}  // namespace varnholm::testing
