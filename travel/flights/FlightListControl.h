/*
 * Declares a control that acts as its own data source: the recycling list asks it for a row count,
 * row sizes and row objects, while a FlightListVM supplies the items behind them. The scene parts
 * come in through required Qt properties, so QML refuses to create an instance that leaves one
 * unset. The control keeps its own copy of the items together with their row positions, and the
 * two have to describe the same list.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingList.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "travel/flights/FlightDayControl.h"
#include "travel/flights/FlightListVM.h"

#include <vector>

namespace varnholm {

/// One tab's list: a recycling list of flight cards and day dividers under a sticky day header,
/// the empty-list message, and the loading and error view with its retry button. A poll result
/// reloads the rows in place, so the list never jumps.
class FlightListControl : public CustomControl<FlightListVM>, public widgets::IRecyclingListDataSource {
    Q_OBJECT
    Q_PROPERTY(varnholm::FlightDayControl* header MEMBER _header REQUIRED)
    Q_PROPERTY(varnholm::FlightDayControl* scrollOverHeader MEMBER _scrollOverHeader REQUIRED)
    Q_PROPERTY(varnholm::widgets::RecyclingList* scroller MEMBER _scroller REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* flightsContainer MEMBER _flightsContainer REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* errorContainer MEMBER _errorContainer REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* localizedErrorKey MEMBER _localizedErrorKey REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressRoot MEMBER _progressRoot REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loadingRoot MEMBER _loadingRoot REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* spinner MEMBER _spinner REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* loadingLabel MEMBER _loadingLabel REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* errorRoot MEMBER _errorRoot REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* errorHeaderLabel MEMBER _errorHeaderLabel REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* errorMessageLabel MEMBER _errorMessageLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER _retryButton REQUIRED)

public:
    // There is one template for each kind of item that FlightListVM::Items can hold, a card or a
    // day divider.
    static constexpr const char* CardRowTemplate = "controls/FlightCardRow";
    static constexpr const char* DayRowTemplate = "controls/FlightDayRow";

    // Items mixes cards and dividers in one sequence, so a position in it is not a flight number:
    // with a divider after the third card, the fourth card sits at index 4.
    int GetNumberOfCells(widgets::RecyclingList& list) override;
    double GetCellViewSize(widgets::RecyclingList& list, int dataIndex) override;
    scene::SceneObject* GetCellView(widgets::RecyclingList& list, int dataIndex, int cellIndex) override;

protected:
    void OnViewModelChanged(const std::shared_ptr<FlightListVM>& oldValue,
                            const std::shared_ptr<FlightListVM>& newValue) override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    void Reload();
    void UpdateStickyHeader();
    void BindProgress(rx::CompositeDisposable& bindings);

    // These are plain pointers, null until the properties above are written, and they do not own
    // what they point to.
    FlightDayControl* _header = nullptr;
    FlightDayControl* _scrollOverHeader = nullptr;
    widgets::RecyclingList* _scroller = nullptr;
    scene::SceneObject* _flightsContainer = nullptr;
    scene::SceneObject* _errorContainer = nullptr;
    LocalizedTextLabel* _localizedErrorKey = nullptr;
    scene::SceneObject* _progressRoot = nullptr;
    scene::SceneObject* _loadingRoot = nullptr;
    scene::SceneObject* _spinner = nullptr;
    LocalizedTextLabel* _loadingLabel = nullptr;
    scene::SceneObject* _errorRoot = nullptr;
    LocalizedTextLabel* _errorHeaderLabel = nullptr;
    LocalizedTextLabel* _errorMessageLabel = nullptr;
    widgets::Button* _retryButton = nullptr;

    // Holding shared pointers, this list keeps its row models alive even after CardVMs has moved
    // on to a newer list.
    FlightListVM::Items items_;
    /// The distance of each row's top from the content's top.
    std::vector<double> rowTops_;
    // Holds one animation handle at a time; setting another ends the one before.
    rx::SerialDisposable spin_;
};

}  // namespace varnholm
