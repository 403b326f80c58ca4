/*
 * Builds the results of field validation and turns an invalid one into readable text.
 */
#include "ui/forms/FormFieldValidationResult.h"

namespace varnholm {

const FormFieldValidationResult::Ptr& FormFieldValidationResult::Valid() {
    // Created on the first call and shared from then on, so valid results compare equal by
    // pointer.
    static const Ptr valid(new FormFieldValidationResult(true, {}, {}));
    return valid;
}

FormFieldValidationResult::Ptr FormFieldValidationResult::Invalid(QString errorMessageKey, QStringList parameters) {
    // The constructor is private, so std::make_shared could not call it.
    return Ptr(new FormFieldValidationResult(false, std::move(errorMessageKey), std::move(parameters)));
}

QString FormFieldValidationResult::ErrorMessage(
    const std::function<QString(const QString&)>& translate,
    const std::function<QString(const QString&, const QStringList&)>& format) const {
    const QString text = translate ? translate(errorMessageKey_) : QString();
    // Also covers a missing translate function.
    if (text.isEmpty()) {
        return errorMessageKey_;
    }
    if (parameters_.isEmpty() || !format) {
        return text;
    }
    return format(text, parameters_);
}

}  // namespace varnholm
