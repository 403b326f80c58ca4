#pragma once

#include "shell/popups/AsyncPopupResult.h"
#include "shell/popups/PopupResult.h"

#include <QString>

#include <memory>
#include <optional>

namespace varnholm::ParkingPopups {

/// A popup with a title, a message and one Ok button that accepts; texts already localised.
std::shared_ptr<AsyncPopupResult<PopupResult>> ShowInfo(const QString& title, const QString& message);
/// A blocking snackbar with the text of `contentKey` and an Ok button.
void ShowSnackbar(const QString& contentKey);
/// The one-button message popup with the text of `key`.
void ShowMessageKey(const QString& key);
/// The one-button message popup with the text of `messageKey` and the button of `buttonKey`.
std::shared_ptr<AsyncPopupResult<PopupResult>> ShowPrompt(const QString& messageKey, const QString& buttonKey);
/// A question with cancel and accept buttons and no title.
std::shared_ptr<AsyncPopupResult<PopupResult>> AskQuestion(const QString& messageKey, const QString& cancelKey,
                                                           const QString& acceptKey);

}  // namespace varnholm::ParkingPopups
