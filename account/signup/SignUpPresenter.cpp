/*
 * Publishes the form title bar's options once, at construction; the title is a localisation key.
 */
#include "account/signup/SignUpPresenter.h"

namespace varnholm {

SignUpPresenter::SignUpPresenter() {
    auto options = std::make_shared<FormTitleBar>();
    options->TitleKey = QStringLiteral("SignUpForm.Title");
    titleBarOptions_.SetValue(options);
}

}  // namespace varnholm
