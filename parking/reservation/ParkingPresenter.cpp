/*
 * Passes the view model's title bar on to the shell and turns two navigation events, the return
 * from the saved cards and the removal from the back stack, into view model calls before the base
 * class handles them.
 */
#include "parking/reservation/ParkingPresenter.h"

#include "account/cards/PaymentCardControlVM.h"
#include "shell/chrome/TitleBarOptions.h"

namespace varnholm {

// Starts with default options, so the title bar stream has a non-null value before a view model is
// bound.
ParkingPresenter::ParkingPresenter() : titleBarOptions_(std::make_shared<varnholm::TitleBarOptions>()) {}

void ParkingPresenter::SetPageBindings(rx::CompositeDisposable& bindings) {
    ViewModel()->TitleBarOptions.Subscribe(
        bindings, [this](const TitleBarOptionsPtr& options) { titleBarOptions_.SetValue(options); });
}

void ParkingPresenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    const QObject* left = previous ? previous->PresenterObject() : nullptr;
    // The saved-cards screen lives in the account feature, which this one does not see.
    if (left && QString::fromLatin1(left->metaObject()->className()).endsWith(QStringLiteral("MyCardsPresenter")) &&
        ViewModel()) {
        // Stays null when the parameter holds no card, as the pointer form of any_cast does not
        // throw; checkout is reopened either way.
        std::shared_ptr<PaymentCardControlVM> card;
        if (const auto* picked = std::any_cast<std::shared_ptr<PaymentCardControlVM>>(&parameter)) {
            card = *picked;
        }
        ViewModel()->OnReturnFromSavedCards(card);
    }
    MultiPagePresenter<ParkingPresenterViewModel>::OnNavigatedBack(previous, {});
}

void ParkingPresenter::OnRemovedFromBackStack() {
    if (ViewModel()) {
        ViewModel()->OnRemovedFromBackStack();
    }
    MultiPagePresenter<ParkingPresenterViewModel>::OnRemovedFromBackStack();
}

}  // namespace varnholm
