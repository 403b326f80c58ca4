#pragma once

#include "ui/layout/StackLayoutControl.h"
#include "ui/notices/WebNoticeVM.h"

#include "shell/screens/CustomPresenter.h"

namespace varnholm {

/// The screen of a web notice: its title bar and the notice's text and button on a white panel.
/// Each notice derives its own screen from it, naming its content control in its template.
template <class NoticeVM>
class WebNoticePresenter : public CustomPresenter<NoticeVM> {
public:
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        const auto& model = this->ViewModel();
        model->TitleBarOptions.AsObservable().Subscribe(
            bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
        model->Content.AsObservable().Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) {
            if (content_) {
                content_->SetViewModel(content);
            }
        });
    }

    StackLayoutControl* content_ = nullptr;

private:
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_;
};

}  // namespace varnholm
