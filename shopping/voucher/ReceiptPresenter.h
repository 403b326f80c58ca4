#pragma once

#include "shopping/voucher/ReceiptPresenterVM.h"

#include "shell/binding/ContentHostControl.h"
#include "ui/forms/FormPresenterBase.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm::shopping {

/// The premium-lane voucher screen: the page of its model in the form area and the activate button
/// in the footer, shown only while the button is. Leaving it with Back ends on the home screen.
class ReceiptPresenter : public FormPresenterBase<ReceiptPresenterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* formArea MEMBER formArea_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footerHost MEMBER footerHost_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* footer MEMBER footer_ REQUIRED)

public:
    ReceiptPresenter() { SetAnalyticsName(QStringLiteral("Voucher")); }

    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override {
        return titleBarOptions_.AsObservable();
    }
    void OnRemovedFromBackStack() override;

protected:
    void SetFormBindingsOverride(rx::CompositeDisposable& bindings) override;
    void ClearBindingsOverride() override { footerVisibility_.Set(rx::Disposable()); }

private:
    StackLayoutControl* formArea_ = nullptr;
    ContentHostControl* footerHost_ = nullptr;
    scene::SceneObject* footer_ = nullptr;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBarOptions_{std::make_shared<varnholm::TitleBarOptions>()};
    rx::SerialDisposable footerVisibility_;
};

}  // namespace varnholm::shopping
