/*
 * Declares the flights header control, whose look depends on one flag, editing_. SetEditing
 * changes the flag and ApplyEditing makes the view follow it, measuring from the base geometry
 * recorded when the view model is bound. The motion and the delayed fold each have a holder of
 * their own, so either can be cancelled without the other.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "travel/flights/FlightSearchVM.h"

#include <QPointF>

namespace varnholm {

/// The flights screen's header: a search field that widens over the header while the user types,
/// pushing the day filter aside, and the day filter that opens the date popup.
class FlightSearchControl : public CustomControl<FlightSearchVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* rootContainer MEMBER _rootContainer REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* searchContainer MEMBER _searchContainer REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* dateContainer MEMBER _dateContainer REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* searchRegion MEMBER _searchRegion REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* dateRegion MEMBER _dateRegion REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* clearSearchButton MEMBER _clearSearchButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* clearDateButton MEMBER _clearDateButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::InputField* searchField MEMBER _searchField REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* searchPlaceholderLocalizedKey MEMBER _searchPlaceholder REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* dateLocalizationKey MEMBER _dateLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* searchPlaceholderText MEMBER _searchPlaceholderText REQUIRED)

public:
    // Shared by the field's widening and the day filter's slide.
    static constexpr double AnimationSeconds = 0.3;
    /// How long after the field loses focus the header folds back.
    static constexpr int FoldDelayMs = 50;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Handlers change the state through SetEditing; calling ApplyEditing alone would leave
    // editing_ out of step with the view.
    void SetEditing(bool editing);
    void ApplyEditing(bool editing);

    // Its width sets both how wide the field grows and how far the day filter slides.
    scene::SceneObject* _rootContainer = nullptr;
    scene::SceneObject* _searchContainer = nullptr;
    scene::SceneObject* _dateContainer = nullptr;
    widgets::Button* _searchRegion = nullptr;
    widgets::Button* _dateRegion = nullptr;
    widgets::Button* _clearSearchButton = nullptr;
    widgets::Button* _clearDateButton = nullptr;
    widgets::InputField* _searchField = nullptr;
    LocalizedTextLabel* _searchPlaceholder = nullptr;
    LocalizedTextLabel* _dateLabel = nullptr;
    widgets::TextElement* _searchPlaceholderText = nullptr;

    rx::ReactiveProperty<bool> editing_{false};
    // The folded size of the search field and position of the day filter. A tap opens the field
    // only while its size equals baseSize_.
    QPointF baseSize_;
    QPointF baseAnchor_;
    // Holds both running tweens, so one Clear stops the pair.
    rx::CompositeDisposable motion_;
    // Holds at most one scheduled fold; a new one replaces it, and regained focus empties it.
    rx::SerialDisposable fold_;
};

}  // namespace varnholm
