#include "ui/controls/ControlTexts.h"

#include "shell/binding/TextViewExtensions.h"
#include "shell/localisation/LocalizationManager.h"

#include "platform/widgets/TextElement.h"

namespace varnholm::ControlTexts {
namespace {

class NoTexts : public LocalizationPackage {
public:
    QString LoadedLanguageCode() const override { return {}; }
    QString DeviceLanguageCode() const override { return {}; }
    std::optional<QString> Text(const QString&) const override { return std::nullopt; }
    void ChangeLanguage(const QString&) override {}
    void AppendLanguageData(const QString&) override {}
};

using widgets::TextElement;

}  // namespace

const LocalizationPackage& Package() {
    if (const auto manager = LocalizationManager::Instance()) {
        return manager->Package();
    }
    static const NoTexts none;
    return none;
}

QString Translate(const QString& key) {
    return Package().Text(key).value_or(key);
}

void ApplyFontPath(TextElement* text, const QString& fontPath) {
    if (fontPath.trimmed().isEmpty()) {
        return;
    }
    text->SetFontFamily(QStringLiteral("Inter"));
    if (fontPath.contains(QLatin1String("SemiBold"))) {
        text->SetFontWeight(600);
    } else if (fontPath.contains(QLatin1String("Bold"))) {
        text->SetFontWeight(700);
    } else if (fontPath.contains(QLatin1String("Medium"))) {
        text->SetFontWeight(500);
    } else {
        text->SetFontWeight(400);
    }
}

void ApplyAlignment(TextElement* text, TextAlignmentOptions alignment) {
    const int index = static_cast<int>(alignment);
    static constexpr TextElement::HorizontalAlignment kHorizontal[] = {TextElement::Left, TextElement::Center,
                                                                       TextElement::Right};
    static constexpr TextElement::VerticalAlignment kVertical[] = {TextElement::Top, TextElement::Middle,
                                                                   TextElement::Bottom};
    text->SetHorizontalAlignment(kHorizontal[index % 3]);
    text->SetVerticalAlignment(kVertical[index / 3]);
}

void BindTextElement(BaseTextViewModel& viewModel, TextElement* text, rx::CompositeDisposable& bindings) {
    bindings.Add(
        TextViewExtensions::BindStrings(viewModel, Package(), [text](const QString& value) { text->SetText(value); }));
    BindFont(viewModel, text, bindings);
}

void BindFont(BaseTextViewModel& viewModel, TextElement* text, rx::CompositeDisposable& bindings) {
    viewModel.FontFamilyPath().Subscribe(bindings, [text](const QString& path) { ApplyFontPath(text, path); });
    viewModel.FontSize().Subscribe(bindings, [text](const double& size) { text->SetFontSize(size); });
    viewModel.LineSpacing().Subscribe(bindings, [text](const double& spacing) { text->SetLineSpacing(spacing); });
    viewModel.TextAlignment().Subscribe(bindings,
                                        [text](const TextAlignmentOptions& value) { ApplyAlignment(text, value); });
    viewModel.FontStyles().Subscribe(
        bindings, [text](const FontStyles& styles) { text->SetFontStyles(static_cast<int>(styles)); });
    viewModel.Margins().Subscribe(
        bindings, [text](const QVector4D& m) { text->SetMargins(QMarginsF(m.x(), m.y(), m.z(), m.w())); });
    viewModel.TextOverflowMode().Subscribe(bindings, [text](const TextOverflowModes& mode) {
        text->SetOverflow(mode == TextOverflowModes::Ellipsis   ? TextElement::Ellipsis
                          : mode == TextOverflowModes::Truncate ? TextElement::Truncate
                                                                : TextElement::OverflowVisible);
    });
}

}  // namespace varnholm::ControlTexts
