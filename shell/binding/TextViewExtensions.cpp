/*
 * Carries a text view model's reactive values into what the screen shows. Strings and looks travel
 * separately: BindStrings joins key, parameters and literal text into one stream and sends each
 * combination through ResolveText to a callback, while BindFontSettings subscribes the element
 * itself to font, size, spacing, alignment and style. No state is kept here beyond the
 * subscriptions, so whatever they capture has to live as long as they do.
 */
#include "shell/binding/TextViewExtensions.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/text/Format.h"
#include "platform/widgets/TextElement.h"
#include "shell/localisation/LocalizationPackage.h"

namespace varnholm::TextViewExtensions {

QString ResolveText(const std::optional<QString>& text, const std::optional<QString>& key,
                    const std::optional<QStringList>& parameters, const LocalizationPackage& package) {
    QString resolved;
    // A literal that is present but empty still wins: the result is empty and the key is ignored.
    if (text) {
        resolved = *text;
    } else {
        const QString lookup = key.value_or(QString());
        resolved = lookup.isEmpty() ? QString() : package.Text(lookup).value_or(lookup);
    }
    // Literals and looked-up strings are both formatted. Without parameters the string skips
    // formatting, so its placeholders stay as written.
    if (parameters && !parameters->isEmpty()) {
        resolved = text::FormatList(resolved, *parameters);
    }
    return resolved;
}

rx::Disposable BindStrings(ITextViewModel& viewModel, const LocalizationPackage& package,
                           std::function<void(const QString&)> setText) {
    // The package is captured by reference and must outlive the subscription. Only these three
    // properties trigger a new lookup.
    return rx::CombineLatest(viewModel.TextKey().AsObservable(), viewModel.TextParameters().AsObservable(),
                             viewModel.Text().AsObservable())
        .Subscribe([&package, setText = std::move(setText)](const auto& values) {
            const auto& [key, parameters, text] = values;
            setText(ResolveText(text, key, parameters, package));
        });
}

void ApplyFontPath(widgets::TextElement& text, const QString& fontPath) {
    if (fontPath.trimmed().isEmpty()) {
        return;
    }
    // Every text face of the app is Inter; the asset's name gives the weight.
    text.SetFontFamily(QStringLiteral("Inter"));
    // SemiBold is tested before Bold because it contains that word: "Inter-SemiBold.otf" would
    // otherwise get 700 instead of 600. A name with none of the three words gets 400.
    if (fontPath.contains(QLatin1String("SemiBold"))) {
        text.SetFontWeight(600);
    } else if (fontPath.contains(QLatin1String("Bold"))) {
        text.SetFontWeight(700);
    } else if (fontPath.contains(QLatin1String("Medium"))) {
        text.SetFontWeight(500);
    } else {
        text.SetFontWeight(400);
    }
}

void ApplyAlignment(widgets::TextElement& text, TextAlignmentOptions alignment) {
    using widgets::TextElement;
    // Relies on the enum listing its options row by row, three to a row: MidlineLeft is 3, so 3 %
    // 3 = 0 picks Left and 3 / 3 = 1 picks Middle. Reordering the enum breaks both lookups.
    const int index = static_cast<int>(alignment);
    static constexpr TextElement::HorizontalAlignment kHorizontal[] = {TextElement::Left, TextElement::Center,
                                                                       TextElement::Right};
    static constexpr TextElement::VerticalAlignment kVertical[] = {TextElement::Top, TextElement::Middle,
                                                                   TextElement::Bottom};
    text.SetHorizontalAlignment(kHorizontal[index % 3]);
    text.SetVerticalAlignment(kVertical[index / 3]);
}

void BindFontSettings(ITextViewModel& viewModel, widgets::TextElement& text, rx::CompositeDisposable& bindings) {
    // The lambdas hold a plain pointer, so the bindings must be disposed before the element goes
    // away.
    widgets::TextElement* element = &text;
    viewModel.FontFamilyPath().Subscribe(bindings, [element](const QString& path) { ApplyFontPath(*element, path); });
    // A forced notification of the same size would otherwise lay the text out again.
    (viewModel.FontSize().AsObservable() | rx::DistinctUntilChanged())
        .Subscribe(bindings, [element](const double& size) { element->SetFontSize(size); });
    viewModel.LineSpacing().Subscribe(bindings, [element](const double& spacing) { element->SetLineSpacing(spacing); });
    viewModel.TextAlignment().Subscribe(
        bindings, [element](const TextAlignmentOptions& alignment) { ApplyAlignment(*element, alignment); });
    viewModel.FontStyles().Subscribe(
        bindings, [element](const FontStyles& styles) { element->SetFontStyles(static_cast<int>(styles)); });
}

}  // namespace varnholm::TextViewExtensions
