#pragma once

#include "ui/forms/FormInputController.h"

#include "platform/rx/ReactiveProperty.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <QImage>

namespace varnholm {

/// A picture field (the profile picture): the chosen picture, or the signed-in traveller's
/// initials in its place. It is always valid.
class FormImageInputController : public FormInputController {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* picture MEMBER picture_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* placeholderText MEMBER placeholderText_ REQUIRED)

public:
    /// The picture as a QImage; a null image when there is none.
    QVariant GetContent() const override { return image_.Value(); }
    /// A picture; anything else clears it.
    void SetContent(const QVariant& value) override;

    /// The current picture, then every change.
    rx::Observable<QImage> ValueAsObservable() const { return image_.AsObservable(); }

    /// The placeholder's initials: the first letter of the first names and of the last name.
    static QString Initials(const QString& firstNames, const QString& lastName);

protected:
    FormFieldValidationResult::Ptr ValidateInternal() override { return FormFieldValidationResult::Valid(); }
    void Reset() override;

private:
    void Show(const QImage& image);

    widgets::Picture* picture_ = nullptr;
    widgets::TextElement* placeholderText_ = nullptr;
    rx::ReactiveProperty<QImage> image_;
};

}  // namespace varnholm
