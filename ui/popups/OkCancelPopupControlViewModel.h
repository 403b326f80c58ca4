#pragma once

#include "ui/layout/StackLayoutViewModel.h"
#include "ui/popups/PopupControlViewModel.h"
#include "ui/styles/ColorName.h"

#include "shell/chrome/ColorName.h"

#include <memory>

namespace varnholm {

/// A bottom sheet with a title, a hosted content (date and time pickers) and cancel and done buttons.
class OkCancelPopupControlViewModel : public ResultPopupControlViewModel<PopupResult> {
public:
    OkCancelPopupControlViewModel(QString titleKey, ViewModelPtr content, ColorName headerColor, ColorName titleColor,
                                  ColorName buttonColor, float popupHeight)
        : Content(std::move(content)),
          TitleKey(std::move(titleKey)),
          PopupHeight(popupHeight),
          HeaderColor(headerColor),
          TitleColor(titleColor),
          ButtonColor(buttonColor) {}

    ViewModelPtr Content;
    QString TitleKey;
    QString CancelKey = QStringLiteral("Generic.Button.Cancel");
    QString AcceptKey = QStringLiteral("Generic.Button.Done");
    rx::ReactiveProperty<float> PopupHeight;
    ColorName HeaderColor;
    ColorName TitleColor;
    ColorName ButtonColor;

    void DeclineSelection() { Close(PopupResult::Cancel); }
    void ConfirmSelection() { Close(PopupResult::Ok); }
};

}  // namespace varnholm
