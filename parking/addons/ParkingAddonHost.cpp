/*
 * Draws the add-on sheet and swaps its pages. Bindings copy the view model's title, footer and
 * cart values into the widgets and send clicks back to it. A change of the current page builds the
 * new page through the view factory while the old one animates out. Opening and closing slide the
 * sheet and fade the dimmed backdrop together.
 */
#include "parking/addons/ParkingAddonHost.h"

#include "parking/common/ParkingAnimations.h"
#include "platform/scene/SceneObject.h"
#include "shell/navigation/ViewManager.h"
#include "shell/screens/IPageControl.h"

namespace varnholm {

void ParkingAddonHost::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    _footerButtonHost->SetViewModel(model->FooterButton);
    model->TitleTextVM->TextKey().Subscribe(
        bindings, [this](const std::optional<QString>& key) { _title->SetLocalizedKey(key.value_or(QString())); });
    // Click handlers hold the view model weakly, so a button does not keep a closed sheet's model
    // alive.
    const std::weak_ptr<ParkingAddonHostVM> weak = model;
    _closeButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto alive = weak.lock()) {
            alive->OnCloseClick();
        }
    });
    // The right slot holds the car-wash page's information button while that page is current.
    model->TitleBar->RightContent.Subscribe(
        bindings, [this](const ViewModelPtr& right) { _infoButton->Object()->SetActive(right != nullptr); });
    _infoButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        const auto alive = weak.lock();
        // Looked up at click time because the right content can change; a null slot or a failed
        // cast makes the tap do nothing.
        const auto button =
            alive ? std::dynamic_pointer_cast<ButtonControlViewModel>(alive->TitleBar->RightContent.Value()) : nullptr;
        if (button && button->OnClickAction) {
            const auto click = button->OnClickAction;
            click();
        }
    });
    const auto& footer = model->ShoppingLeftRightFooter;
    footer->LeftEnabled.Subscribe(bindings, [this](bool shown) { _summaryLeft->SetActive(shown); });
    footer->RightEnabled.Subscribe(bindings, [this](bool shown) { _summaryRight->SetActive(shown); });
    footer->LeftAmountText.Subscribe(
        bindings, [this](const std::optional<QString>& text) { _amountText->SetText(text.value_or(QString())); });
    footer->LeftTypeText.Subscribe(
        bindings, [this](const std::optional<QString>& text) { _typeText->SetText(text.value_or(QString())); });
    footer->PriceText.Subscribe(
        bindings, [this](const std::optional<QString>& text) { _priceText->SetText(text.value_or(QString())); });
    // Fills the count and total even when there is no cart to subscribe to, in which case the
    // count is 0.
    model->UpdateShoppingLeftRight();
    model->CurrentPageViewModel().Subscribe(bindings, [this](const std::shared_ptr<IParkingAddonPageVM>& page) {
        if (page) {
            ShowPage(page);
        }
    });
}

void ParkingAddonHost::ShowPage(const std::shared_ptr<IParkingAddonPageVM>& page) {
    if (scene::SceneObject* old = currentPage_.get()) {
        if (IPageControl* control = FindPageControl(*old)) {
            // The old page stays alive until its closing animation ends, next to the new page
            // created below. The scene pointer guards against it having been destroyed meanwhile.
            control->CloseAnimation()->Then([doomed = scene::ScenePtr<scene::SceneObject>(old)] {
                if (doomed) {
                    doomed->Destroy();
                }
            });
        } else {
            old->Destroy();
        }
    }
    const auto manager = ViewManager::Instance();
    if (!manager) {
        return;
    }
    scene::SceneObject* built = manager->ViewFactory().Instantiate(page, _contentPlaceholder);
    currentPage_ = built;
    if (IPageControl* control = built ? FindPageControl(*built) : nullptr) {
        control->OpenAnimation();
    }
}

AsyncHandle<> ParkingAddonHost::Slide(double from, double to) {
    const scene::ScenePtr<scene::SceneObject> sheet(_popupRect);
    // Placed at the start at once, so the first frame does not show the sheet elsewhere. Only y
    // moves.
    sheet->SetAnchoredPosition(QPointF(sheet->AnchoredPosition().x(), from));
    return ParkingAnimations::Value([sheet] { return sheet ? sheet->AnchoredPosition().y() : 0.0; },
                                    [sheet](double y) {
                                        if (sheet) {
                                            sheet->SetAnchoredPosition(QPointF(sheet->AnchoredPosition().x(), y));
                                        }
                                    },
                                    to, PopupAnimationTime, QEasingCurve::OutExpo, animations_);
}

AsyncHandle<> ParkingAddonHost::OpenAnimation() {
    ParkingAnimations::Fade(_dimGroup, 0, 1, PopupAnimationTime, animations_);
    // Starts one sheet height below the resting position 0: a sheet 600 high slides from -600 to
    // 0.
    return Slide(-_popupRect->SizeDelta().y(), 0);
}

AsyncHandle<> ParkingAddonHost::CloseAnimation() {
    ParkingAnimations::Fade(_dimGroup, _dimGroup->Alpha(), 0, PopupAnimationTime, animations_);
    // Starts from wherever the sheet is: closed during opening at -150, a sheet 600 high runs from
    // -150 to -600 rather than jumping to 0 first.
    return Slide(_popupRect->AnchoredPosition().y(), -_popupRect->SizeDelta().y());
}

void ParkingAddonHost::OnDestroying() {
    // Stopped before the base class tears down, so no step writes to the sheet afterwards.
    animations_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
