/*
 * Opens the popups of the parking screens through the overlay manager. Most callers pass text
 * keys, while ShowInfo takes finished texts. Without an overlay manager nothing is shown, and the
 * functions that return a result return null, so a caller that uses the result has to test it
 * first.
 */
#include "parking/common/ParkingPopups.h"

#include "parking/common/ParkingTexts.h"
#include "shell/popups/OverlayManager.h"
#include "ui/popups/MultiChoicePopupVM.h"
#include "ui/popups/SnackbarPopupVM.h"

namespace varnholm::ParkingPopups {
namespace {

std::shared_ptr<AsyncPopupResult<PopupResult>> Show(const std::shared_ptr<MultiChoicePopupVM>& popup) {
    const auto overlay = OverlayManager::Instance();
    return overlay ? overlay->Show<PopupResult>(popup) : nullptr;
}

}  // namespace

std::shared_ptr<AsyncPopupResult<PopupResult>> ShowInfo(const QString& title, const QString& message) {
    // The constructor used here takes a message key, so it gets an empty one that is then cleared
    // in favour of the ready-made texts; only the button label is still given by key.
    auto popup = std::make_shared<MultiChoicePopupVM>(QString(), QStringLiteral("Generic.Button.Ok"));
    popup->MessageKey.SetValue(std::nullopt);
    popup->TitleText.SetValue(title);
    popup->MessageText.SetValue(message);
    return Show(popup);
}

void ShowSnackbar(const QString& contentKey) {
    if (const auto overlay = OverlayManager::Instance()) {
        (void)overlay->Show(std::make_shared<SnackbarPopupVM>(contentKey, QStringLiteral("Generic.Button.Ok"), true));
    }
}

void ShowMessageKey(const QString& key) {
    if (const auto overlay = OverlayManager::Instance()) {
        overlay->ShowMessage(ParkingTexts::Text(key));
    }
}

std::shared_ptr<AsyncPopupResult<PopupResult>> ShowPrompt(const QString& messageKey, const QString& buttonKey) {
    return Show(std::make_shared<MultiChoicePopupVM>(messageKey, buttonKey));
}

std::shared_ptr<AsyncPopupResult<PopupResult>> AskQuestion(const QString& messageKey, const QString& cancelKey,
                                                           const QString& acceptKey) {
    return Show(std::make_shared<MultiChoicePopupVM>(messageKey, cancelKey, acceptKey, std::nullopt));
}

}  // namespace varnholm::ParkingPopups
