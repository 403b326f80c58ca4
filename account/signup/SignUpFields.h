#pragma once

#include "account/common/AccountContext.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"

#include <memory>

namespace varnholm {

/// The fields and rules that the sign-up pages and the personal details share.
namespace SignUpFields {

bool IsName(const QString& text);
bool IsPhoneNumber(const QString& text);
bool IsEmail(const QString& text);
bool IsLicensePlate(const QString& text);

/// An editable field with a validator, a content type and an icon.
std::shared_ptr<InputFieldControlViewModel> Field(const QString& labelKey, InputFieldControlViewModel::Validator rule,
                                                  InputContentType contentType, const QString& icon,
                                                  bool isFocusedInitially);

/// A text with a link beside it: the link opens the key's address in the browser, and nothing
/// happens when the key gives no well-formed absolute address.
void SetLink(CheckboxControlViewModel& checkbox, const std::shared_ptr<AccountContext>& context,
             const QString& linkTextKey, const QString& urlKey);

}  // namespace SignUpFields

}  // namespace varnholm
