#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "ui/behaviours/NumberSelectorModel.h"

namespace varnholm::shopping {

/// The minus/plus quantity selector of the shopping rows and pages: its value between two bounds,
/// shown between the two buttons. The plus button is enabled only when the owner allows it and the
/// value is below the maximum.
class NumberSelector : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* minusButton MEMBER minusButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* plusButton MEMBER plusButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* valueText MEMBER valueText_ REQUIRED)

public:
    /// Starts again at the minimum; subscribers of the earlier value and taps hear nothing more.
    void Init(int minValue, int maxValue);
    /// The value, emitted at once and on every change.
    rx::Observable<int> CurrentNumber() const;
    int Value() const { return model_.Value(); }
    int Maximum() const { return model_.Maximum(); }
    /// Back to the minimum.
    void Clear();
    /// To 0.
    void ResetCurrentNumber();
    void SetIncreaseInteractable(bool interactable);
    /// A tap on either button, after the value has changed.
    rx::Observable<rx::Unit> Tapped() const { return tapped_->AsObservable(); }

    void Increase();
    void Decrease();

protected:
    void OnCreated() override;
    void OnDestroying() override { life_.Dispose(); }

private:
    void Refresh();

    widgets::Button* minusButton_ = nullptr;
    widgets::Button* plusButton_ = nullptr;
    widgets::TextElement* valueText_ = nullptr;
    NumberSelectorModel model_;
    bool increaseAllowed_ = true;
    std::shared_ptr<rx::Subject<rx::Unit>> tapped_ = std::make_shared<rx::Subject<rx::Unit>>();
    rx::CompositeDisposable life_;
};

}  // namespace varnholm::shopping
