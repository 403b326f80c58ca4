#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/IUIViewModel.h"
#include "shell/binding/TextOptions.h"

#include <QString>
#include <QStringList>
#include <QVector4D>

#include <optional>

namespace varnholm {

/// The reactive properties of a view model that shows text. A literal `Text` wins over `TextKey`.
class ITextViewModel {
public:
    virtual ~ITextViewModel() = default;
    virtual rx::ReactiveProperty<std::optional<QString>>& TextKey() = 0;
    virtual rx::ReactiveProperty<std::optional<QString>>& Text() = 0;
    virtual rx::ReactiveProperty<std::optional<QStringList>>& TextParameters() = 0;
    virtual rx::ReactiveProperty<QString>& FontFamilyPath() = 0;
    /// A pixel size in canvas units.
    virtual rx::ReactiveProperty<double>& FontSize() = 0;
    /// Additional line spacing, in hundredths of the font size.
    virtual rx::ReactiveProperty<double>& LineSpacing() = 0;
    virtual rx::ReactiveProperty<TextAlignmentOptions>& TextAlignment() = 0;
    virtual rx::ReactiveProperty<varnholm::FontStyles>& FontStyles() = 0;
    virtual rx::ReactiveProperty<FitMode>& HorizontalFitMode() = 0;
    virtual rx::ReactiveProperty<FitMode>& VerticalFitMode() = 0;
};

/// The default text view model: no text, the app's typeface at 12 units, left aligned, one line
/// that may run past its rectangle, as wide as it likes and as tall as it needs.
class BaseTextViewModel : public BaseUIViewModel, public ITextViewModel {
public:
    static constexpr const char* kDefaultFontFamily = "Inter";

    rx::ReactiveProperty<std::optional<QString>>& TextKey() override { return textKey_; }
    rx::ReactiveProperty<std::optional<QString>>& Text() override { return text_; }
    rx::ReactiveProperty<std::optional<QStringList>>& TextParameters() override { return textParameters_; }
    rx::ReactiveProperty<QString>& FontFamilyPath() override { return fontFamilyPath_; }
    rx::ReactiveProperty<double>& FontSize() override { return fontSize_; }
    rx::ReactiveProperty<double>& LineSpacing() override { return lineSpacing_; }
    rx::ReactiveProperty<TextAlignmentOptions>& TextAlignment() override { return textAlignment_; }
    rx::ReactiveProperty<varnholm::FontStyles>& FontStyles() override { return fontStyles_; }
    /// Left, top, right and bottom margins around the text.
    rx::ReactiveProperty<QVector4D>& Margins() { return margins_; }
    rx::ReactiveProperty<TextOverflowModes>& TextOverflowMode() { return textOverflowMode_; }
    rx::ReactiveProperty<FitMode>& HorizontalFitMode() override { return horizontalFitMode_; }
    rx::ReactiveProperty<FitMode>& VerticalFitMode() override { return verticalFitMode_; }

private:
    rx::ReactiveProperty<std::optional<QString>> textKey_;
    rx::ReactiveProperty<std::optional<QString>> text_;
    rx::ReactiveProperty<std::optional<QStringList>> textParameters_;
    rx::ReactiveProperty<QString> fontFamilyPath_{QString::fromLatin1(kDefaultFontFamily)};
    rx::ReactiveProperty<double> fontSize_{12};
    rx::ReactiveProperty<double> lineSpacing_{0};
    rx::ReactiveProperty<TextAlignmentOptions> textAlignment_{TextAlignmentOptions::MidlineLeft};
    rx::ReactiveProperty<varnholm::FontStyles> fontStyles_{FontStyles::Normal};
    rx::ReactiveProperty<QVector4D> margins_{QVector4D(0, 0, 0, 0)};
    rx::ReactiveProperty<TextOverflowModes> textOverflowMode_{TextOverflowModes::Overflow};
    rx::ReactiveProperty<FitMode> horizontalFitMode_{FitMode::Unconstrained};
    rx::ReactiveProperty<FitMode> verticalFitMode_{FitMode::PreferredSize};
};

}  // namespace varnholm
