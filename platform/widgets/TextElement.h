#pragma once

#include "platform/layout/LayoutInterfaces.h"
#include "platform/widgets/Graphic.h"

#include <QMarginsF>
#include <QVariant>

#include <utility>
#include <vector>

namespace varnholm::widgets {

/// Text over its object's rectangle. Plain text is shown exactly as given; the app's own markup
/// (see AppMarkup) goes through SetMarkup. The font size is in canvas pixels, the line spacing in
/// hundredths of the font size added between lines. Its preferred size is the text's.
class TextElement : public Graphic, public layout::ILayoutElement {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY changed)
    Q_PROPERTY(double fontSize READ FontSize WRITE SetFontSize NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ FontFamily WRITE SetFontFamily NOTIFY changed)
    Q_PROPERTY(int fontWeight READ FontWeight WRITE SetFontWeight NOTIFY changed)
    Q_PROPERTY(int fontStyles READ FontStyles WRITE SetFontStyles NOTIFY changed)
    Q_PROPERTY(double lineSpacing READ LineSpacing WRITE SetLineSpacing NOTIFY changed)
    Q_PROPERTY(
        HorizontalAlignment horizontalAlignment READ GetHorizontalAlignment WRITE SetHorizontalAlignment NOTIFY changed)
    Q_PROPERTY(VerticalAlignment verticalAlignment READ GetVerticalAlignment WRITE SetVerticalAlignment NOTIFY changed)
    Q_PROPERTY(Overflow overflow READ GetOverflow WRITE SetOverflow NOTIFY changed)
    Q_PROPERTY(bool wordWrap READ WordWrap WRITE SetWordWrap NOTIFY changed)

public:
    enum HorizontalAlignment { Left, Center, Right, Justified };
    Q_ENUM(HorizontalAlignment)
    enum VerticalAlignment { Top, Middle, Bottom };
    Q_ENUM(VerticalAlignment)
    enum Overflow { OverflowVisible, Ellipsis, Truncate };
    Q_ENUM(Overflow)
    enum FontStyle { Normal = 0, Bold = 1, Italic = 2, Underline = 4, UpperCase = 8, Strikethrough = 16 };
    Q_ENUM(FontStyle)

    /// What the reader sees (markup tags removed).
    QString Text() const;
    /// Shows `text` as it stands: no character of it is ever read as markup.
    void SetText(const QString& text);
    /// Shows the app's own markup: italics, underlines and inline icons, everything else escaped.
    void SetMarkup(const QString& markup);
    bool IsMarkup() const { return isMarkup_; }

    double FontSize() const { return fontSize_; }
    void SetFontSize(double pixels);
    /// Takes family, weight and slant from a font asset ("fonts/Inter-SemiBold"); an unknown
    /// path leaves the font as it is.
    void SetFontAsset(const QString& path);
    QString FontFamily() const { return fontFamily_; }
    void SetFontFamily(const QString& family);
    /// 400 regular, 500 medium, 600 semi-bold, 700 bold.
    int FontWeight() const { return fontWeight_; }
    void SetFontWeight(int weight);
    int FontStyles() const { return fontStyles_; }
    void SetFontStyles(int styles);
    double LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(double hundredths);
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetVerticalAlignment(VerticalAlignment alignment);
    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    /// Space between the rectangle's edges and the text.
    QMarginsF Margins() const { return margins_; }
    void SetMargins(const QMarginsF& margins);

    /// The text's size without wrapping, plus margins.
    double PreferredWidth() const override;
    /// The text's height at the current width, plus margins.
    double PreferredHeight() const override;
    void CalculateLayoutInputVertical() override;

signals:
    void changed();

protected:
    QQuickItem* CreateItem(QQuickItem* parent) override;
    void ApplyColor() override;
    void ApplyGeometry() override;

private:
    /// Qt Quick Text properties by name, in the order they are set.
    using Properties = std::vector<std::pair<const char*, QVariant>>;

    void Apply(Properties (TextElement::*properties)() const);
    void ApplyText();
    void ApplyFont();
    void ApplyLayoutOptions();
    Properties TextProperties() const;
    Properties FontProperties() const;
    Properties LayoutProperties() const;
    void Changed();

    QString text_;
    bool isMarkup_ = false;
    double fontSize_ = 14;
    QString fontFamily_ = QStringLiteral("Inter");
    int fontWeight_ = 400;
    int fontStyles_ = Normal;
    double lineSpacing_ = 0;
    HorizontalAlignment horizontal_ = Left;
    VerticalAlignment vertical_ = Middle;
    Overflow overflow_ = OverflowVisible;
    bool wordWrap_ = true;
    QMarginsF margins_;
};

}  // namespace varnholm::widgets
