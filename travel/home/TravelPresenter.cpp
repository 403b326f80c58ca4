/*
 * Sets up the home screen's title bar, announces each appearance and polls the followed flights
 * while the screen is shown. OnShown starts the polling and OnHidden ends it, both through
 * `refresh_`.
 */
#include "travel/home/TravelPresenter.h"

#include "platform/rx/Switch.h"
#include "platform/rx/Timer.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/util/EventBroker.h"
#include "travel/common/Palette.h"
#include "travel/common/TravelContext.h"

namespace varnholm {

void TravelPresenter::OnCreated() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Travelling.Home");
    options->BackgroundColor = PaletteColor(ColorName::QuendraMain);
    options->BackgroundImagePath = QStringLiteral("Images/Backgrounds/titlebar-home");
    options->ShowNews = true;
    SetTitleBarOptions(options);
}

void TravelPresenter::Init() {
    if (const auto broker = EventBroker::Instance()) {
        broker->Publish<UserIsOnHomeScreenEvent>();
    }
}

void TravelPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    // Coming back to the screen counts as an appearance too, so the event is published again.
    Init();
    Presenter::OnNavigatedBack(previous, parameter);
}

void TravelPresenter::OnShown() {
    const auto context = RunningTravelContext();
    if (!context) {
        return;
    }
    IFollowedFlights& followed = context->followedFlights;
    // A newer tick replaces a fetch still running; a failure ends the refresh until the next showing.
    refresh_.Set((rx::Timer(context->clock, std::chrono::milliseconds(0), FollowedFlightsRefresh) |
                  rx::SwitchMap([&followed](std::int64_t) {
                      return followed.UpdateMyFlights();
                  })).Subscribe([](const rx::Unit&) {}, [](rx::Error) {}));
}

void TravelPresenter::OnHidden() {
    // Set to an empty entry instead of disposed of, because a disposed serial would not accept the
    // next showing's timer.
    refresh_.Set(rx::Disposable());
}

}  // namespace varnholm
