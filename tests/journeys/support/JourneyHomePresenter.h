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

/// Stands in for the airport map: remembers which service it was asked to highlight.
class JourneyMapPresenter : public Presenter {
    Q_OBJECT

public:
    JourneyMapPresenter() {
        SetAnalyticsName(QStringLiteral("Map"));
        auto options = std::make_shared<varnholm::TitleBarOptions>();
        options->TitleKey = QStringLiteral("Map.Title");
        SetTitleBarOptions(options);
    }

    QString highlighted;
};

/// Registers the stand-in home and map screens with the app and as QML types.
void RegisterJourneyHome(App::Options& options);

}  // namespace varnholm::testing

#include "shell/screens/CustomPresenter.h"

namespace varnholm::testing {

/// A view-model screen for the journeys: a titled page over the home screen.
class JourneyDetailsVM : public ICustomControlViewModel {
public:
    rx::ReactiveProperty<TitleBarOptionsPtr> options{[] {
        auto value = std::make_shared<varnholm::TitleBarOptions>();
        value->TitleKey = QStringLiteral("Flights.Title");
        return TitleBarOptionsPtr(value);
    }()};
};

class JourneyDetailsPresenter : public CustomPresenter<JourneyDetailsVM> {
    Q_OBJECT

public:
    static inline int alive = 0;
    JourneyDetailsPresenter() { ++alive; }
    ~JourneyDetailsPresenter() override { --alive; }

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return ViewModel()->options.AsObservable();
    }
    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Journey details"); }
};

}  // namespace varnholm::testing
