/*
 * Gives the column and the footer button to their controls, and passes title bar changes on to the
 * presenter's own property while bound.
 */
#include "account/menu/PersonalDetailsPresenter.h"

namespace varnholm {

void PersonalDetailsPresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    _stackLayoutControl->SetViewModel(model->StackLayoutVM);
    _footer->SetViewModel(model->EditButtonVM);
    model->TitleBarOptions.Subscribe(bindings,
                                     [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
}

}  // namespace varnholm
