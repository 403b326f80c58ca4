#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/screens/CustomPresenter.h"
#include "shell/screens/TransitionLibrary.h"
#include "travel/news/NewsPresenterBaseVM.h"

namespace varnholm {

/// A news screen: the view model's web page, under the title bar that the page in view asks for.
/// It comes in at once, as the page shows its own loading state.
template <class VM>
class NewsPresenter : public CustomPresenter<VM> {
public:
    NewsPresenter() { titleBarOptions_.SetValue(std::make_shared<varnholm::TitleBarOptions>()); }

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    rx::Observable<TransitionArgs> TransitionIn() override {
        if (this->Object()) {
            this->Object()->SetActive(true);
        }
        return TransitionLibrary::ImmediateTransition();
    }

protected:
    void OnViewModelChanged(const std::shared_ptr<VM>&, const std::shared_ptr<VM>& newValue) override {
        _content->SetViewModel(newValue ? newValue->WebView : nullptr);
    }
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        this->ViewModel()->TitleBarOptions.Subscribe(
            bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
    }

    ContentHostControl* _content = nullptr;

private:
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
