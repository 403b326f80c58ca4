#include "ui/forms/FormFieldErrorView.h"

#include "ui/controls/ControlTexts.h"

#include "platform/text/Format.h"

namespace varnholm {

void FormFieldErrorView::SetValidationResult(const FormFieldValidationResult::Ptr& result) {
    if (!result || result->IsValid()) {
        Reset();
        return;
    }
    text_->SetText(result->ErrorMessage(
        [](const QString& key) { return ControlTexts::Package().Text(key).value_or(QString()); },
        [](const QString& format, const QStringList& parameters) { return text::FormatList(format, parameters); }));
    container_->SetActive(true);
}

void FormFieldErrorView::Reset() {
    if (container_) {
        container_->SetActive(false);
    }
}

}  // namespace varnholm
