#pragma once

#include "ui/behaviours/NumberSelectorModel.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"

#include <limits>

namespace varnholm {

/// A minus/plus quantity selector between two bounds: each click moves the value by one and
/// reports it on its stream; a button at its bound is disabled.
class NumberSelector : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(int minimum MEMBER minimum_)
    Q_PROPERTY(int maximum MEMBER maximum_)
    Q_PROPERTY(varnholm::widgets::Button* decreaseButton MEMBER decreaseButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* increaseButton MEMBER increaseButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* numberText MEMBER numberText_ REQUIRED)

public:
    /// Starts again at `initialValue`; earlier subscribers of the streams hear nothing more.
    void Init(int initialValue, int minValue, int maxValue);
    void Init(int minValue, int maxValue) { Init(minValue, minValue, maxValue); }
    void Init() { Init(minimum_, minimum_, maximum_); }

    const rx::ReactiveProperty<int>& CurrentNumber() const { return model_.CurrentNumber(); }
    rx::Observable<int> DecreaseStream() const { return model_.DecreaseStream(); }
    rx::Observable<int> IncreaseStream() const { return model_.IncreaseStream(); }
    void Clear() { model_.Clear(); }
    void ResetCurrentNumber() { model_.ResetCurrentNumber(); }
    /// The minus button takes taps when asked and the value is above the minimum.
    void SetDecreaseInteractable(bool interactable);
    /// The plus button takes taps when asked and the value is below the maximum.
    void SetIncreaseInteractable(bool interactable);

protected:
    void OnDestroying() override { wiring_.Dispose(); }

private:
    int minimum_ = 1;
    int maximum_ = std::numeric_limits<int>::max();
    widgets::Button* decreaseButton_ = nullptr;
    widgets::Button* increaseButton_ = nullptr;
    widgets::TextElement* numberText_ = nullptr;
    NumberSelectorModel model_;
    rx::CompositeDisposable wiring_;
};

}  // namespace varnholm
