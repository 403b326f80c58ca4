/*
 * Declares the presenter that ties the flights screen's widgets to FlightsPresenterVM. The widget
 * pointers are set from outside through Qt properties, and the button and label lists are filled
 * from them when the bindings are made. The pages of the tabs and the pending flash timers are
 * kept as members so that later tab changes and the end of the bindings can reach them.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/CustomPresenter.h"
#include "travel/common/TabPages.h"
#include "travel/flights/FlightSearchControl.h"
#include "travel/flights/FlightsPresenterVM.h"

#include <QList>

namespace varnholm {

/// The flights screen: the search header over the departures, arrivals and followed-flights tabs.
/// It is made anew for each visit and stops the polls when it leaves the back stack.
class FlightsPresenter : public CustomPresenter<FlightsPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::FlightSearchControl* headerContent MEMBER _headerContent REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* departuresTab MEMBER _departuresTab REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* arrivalsTab MEMBER _arrivalsTab REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* myFlightsTab MEMBER _myFlightsTab REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* departuresLabel MEMBER _departuresLabel REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* arrivalsLabel MEMBER _arrivalsLabel REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* myFlightsLabel MEMBER _myFlightsLabel REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* tabHighlight MEMBER _tabHighlight REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* pages MEMBER _pages REQUIRED)

public:
    static constexpr const char* ListTemplate = "controls/FlightListControl";
    // Milliseconds for which a highlight colour stays on a label before the tab's current colour
    // returns.
    static constexpr int FlashMs = 600;

    FlightsPresenter();

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    /// None: the tabs report their own screen views.
    std::optional<QString> AnalyticsName() const override { return std::nullopt; }
    void OnRemovedFromBackStack() override;

protected:
    // Hands the search model to the header and rebuilds the tab pages.
    void OnViewModelChanged(const std::shared_ptr<FlightsPresenterVM>& oldValue,
                            const std::shared_ptr<FlightsPresenterVM>& newValue) override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Activates the page at the index and deactivates the others; the highlight moves only if a
    // tab button has that index.
    void ShowTab(int index);
    void Flash(int index, ColorName color);

    // The widget pointers start out null and are used without a check, so they must be set before
    // a view model arrives.
    FlightSearchControl* _headerContent = nullptr;
    widgets::Button* _departuresTab = nullptr;
    widgets::Button* _arrivalsTab = nullptr;
    widgets::Button* _myFlightsTab = nullptr;
    LocalizedTextLabel* _departuresLabel = nullptr;
    LocalizedTextLabel* _arrivalsLabel = nullptr;
    LocalizedTextLabel* _myFlightsLabel = nullptr;
    // Parallel lists in tab order: entry i of both belongs to tab i.
    QList<widgets::Button*> _tabButtons;
    QList<LocalizedTextLabel*> _tabLabels;
    scene::SceneObject* _tabHighlight = nullptr;
    scene::SceneObject* _pages = nullptr;

    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
    TabPageObjects pageObjects_;
    // Timers that give flashed labels their colour back.
    rx::CompositeDisposable flashes_;
};

}  // namespace varnholm
