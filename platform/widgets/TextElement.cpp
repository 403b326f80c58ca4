/*
 * Draws a string through a Qt Quick Text item and reports that item's size to the layout system.
 * Setters store values in fields, and three builder methods turn those fields into property lists
 * for text, font and layout options. The lists serve twice: CreateItem merges them into a new
 * item's starting values, and the Apply methods push one list to an item that exists, so setters
 * also work before there is an item. Setters that can alter the measured size end in Changed(),
 * which asks for a layout rebuild; alignment and overflow only emit the signal.
 */
#include "platform/widgets/TextElement.h"

#include "platform/layout/LayoutRebuilder.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/AppMarkup.h"
#include "platform/widgets/FontAssets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>

namespace varnholm::widgets {

namespace {

// Values of Qt Quick's Text enums, which are set through the item's properties.
constexpr int kPlainText = 0;
constexpr int kStyledText = 4;
constexpr int kNoWrap = 0;
constexpr int kWrap = 4;
constexpr int kElideRight = 1;
constexpr int kElideNone = 3;
constexpr int kFixedLineHeight = 1;
constexpr int kProportionalLineHeight = 0;

}  // namespace

QString TextElement::Text() const {
    // Markup is stored with its tags, so the getter can return something other than the string
    // that was set.
    return isMarkup_ ? AppMarkup::VisibleText(text_) : text_;
}

void TextElement::SetText(const QString& text) {
    // The mode is compared as well as the string: going from markup to plain text with the same
    // characters still has to switch the format.
    if (text_ == text && !isMarkup_) {
        return;
    }
    text_ = text;
    isMarkup_ = false;
    ApplyText();
    Changed();
}

void TextElement::SetMarkup(const QString& markup) {
    if (text_ == markup && isMarkup_) {
        return;
    }
    text_ = markup;
    isMarkup_ = true;
    ApplyText();
    Changed();
}

void TextElement::SetFontSize(double pixels) {
    if (fontSize_ != pixels) {
        fontSize_ = pixels;
        ApplyFont();
        // Markup carries an icon size derived from the font size, so the text is built again too.
        ApplyText();
        Changed();
    }
}

void TextElement::SetFontAsset(const QString& path) {
    const auto font = FontAssets::Load(path);
    if (!font) {
        return;
    }
    // Only the italic bit follows the asset; the other style bits stay. With Bold and Italic set
    // (3), an upright font leaves 1.
    const int styles = font->italic() ? (fontStyles_ | Italic) : (fontStyles_ & ~Italic);
    fontFamily_ = font->family();
    fontWeight_ = font->weight();
    fontStyles_ = styles;
    ApplyFont();
    Changed();
}

void TextElement::SetFontFamily(const QString& family) {
    if (fontFamily_ != family) {
        fontFamily_ = family;
        ApplyFont();
        Changed();
    }
}

void TextElement::SetFontWeight(int weight) {
    if (fontWeight_ != weight) {
        fontWeight_ = weight;
        ApplyFont();
        Changed();
    }
}

void TextElement::SetFontStyles(int styles) {
    if (fontStyles_ != styles) {
        fontStyles_ = styles;
        ApplyFont();
        Changed();
    }
}

void TextElement::SetLineSpacing(double hundredths) {
    if (lineSpacing_ != hundredths) {
        lineSpacing_ = hundredths;
        // The line height is worked out from the font's metrics, so it travels with the font
        // properties.
        ApplyFont();
        Changed();
    }
}

void TextElement::SetHorizontalAlignment(HorizontalAlignment alignment) {
    if (horizontal_ != alignment) {
        horizontal_ = alignment;
        ApplyLayoutOptions();
        emit changed();
    }
}

void TextElement::SetVerticalAlignment(VerticalAlignment alignment) {
    if (vertical_ != alignment) {
        vertical_ = alignment;
        ApplyLayoutOptions();
        emit changed();
    }
}

void TextElement::SetOverflow(Overflow overflow) {
    if (overflow_ != overflow) {
        overflow_ = overflow;
        ApplyLayoutOptions();
        emit changed();
    }
}

void TextElement::SetWordWrap(bool wrap) {
    if (wordWrap_ != wrap) {
        wordWrap_ = wrap;
        ApplyLayoutOptions();
        // Wrapping changes the number of lines and with it the preferred height, hence the layout
        // rebuild.
        Changed();
    }
}

void TextElement::SetMargins(const QMarginsF& margins) {
    if (margins_ != margins) {
        margins_ = margins;
        ApplyGeometry();
        Changed();
    }
}

double TextElement::PreferredWidth() const {
    // The result is -1 until the item exists. An implicit width of 100 with side margins of 8 each
    // gives 116.
    return Item() ? Item()->implicitWidth() + margins_.left() + margins_.right() : -1;
}

double TextElement::PreferredHeight() const {
    return Item() ? Item()->implicitHeight() + margins_.top() + margins_.bottom() : -1;
}

void TextElement::CalculateLayoutInputVertical() {
    // The height depends on the width just set by the horizontal pass.
    ApplyGeometry();
}

QQuickItem* TextElement::CreateItem(QQuickItem* parent) {
    // Everything set before the item existed goes in as it is made, so the text is laid out once
    // rather than again for each property.
    QVariantMap initial;
    // The three lists share no property name, so no value overwrites another in the map.
    for (const Properties& group : {FontProperties(), LayoutProperties(), TextProperties()}) {
        for (const auto& [name, value] : group) {
            initial.insert(QString::fromLatin1(name), value);
        }
    }
    QQuickItem* item = GetScene()->GetTemplates().CreateQtItem(QStringLiteral("Text"), parent, initial);
    if (item) {
        item->setParentItem(parent);
        // The text accepts no mouse buttons, so presses go on to what lies beneath it.
        item->setAcceptedMouseButtons(Qt::NoButton);
    }
    return item;
}

void TextElement::ApplyGeometry() {
    QQuickItem* item = Item();
    if (!item || !Object()) {
        return;
    }
    const QSizeF size = Object()->size();
    item->setPosition(QPointF(margins_.left(), margins_.top()));
    // Margins larger than the object give size 0 instead of a negative one: width 20 with margins
    // of 12 and 12 would come to -4.
    item->setSize(QSizeF(std::max(0.0, size.width() - margins_.left() - margins_.right()),
                         std::max(0.0, size.height() - margins_.top() - margins_.bottom())));
}

void TextElement::ApplyColor() {
    if (QQuickItem* item = Item()) {
        item->setProperty("color", DrawnColor());
    }
}

void TextElement::Apply(Properties (TextElement::*properties)() const) {
    // Worked out only for an item that exists: a template sets its values before that.
    if (QQuickItem* item = Item()) {
        for (const auto& [name, value] : (this->*properties)()) {
            item->setProperty(name, value);
        }
    }
}

void TextElement::ApplyText() {
    Apply(&TextElement::TextProperties);
}

void TextElement::ApplyFont() {
    Apply(&TextElement::FontProperties);
}

void TextElement::ApplyLayoutOptions() {
    Apply(&TextElement::LayoutProperties);
}

// The format comes before the text in both lists, so an existing item never reads a new string in
// the previous mode, such as plain text as markup.
TextElement::Properties TextElement::TextProperties() const {
    if (!isMarkup_) {
        return {{"textFormat", kPlainText}, {"text", text_}};
    }
    scene::Scene* scene = GetScene();
    const auto iconUrl = [scene](const QString& path) {
        return scene ? scene->GetResources().UrlFor(path) : QString();
    };
    // Icons are sized at 1.2 times the font size, 16.8 for the default 14. Without a scene their
    // URLs are empty.
    return {{"textFormat", kStyledText}, {"text", AppMarkup::ToStyledText(text_, iconUrl, fontSize_ * 1.2)}};
}

TextElement::Properties TextElement::FontProperties() const {
    QFont font(fontFamily_);
    // QFont takes only pixel sizes above 0, so the rounded size is held at 1 or more.
    font.setPixelSize(std::max(1, int(std::lround(fontSize_))));
    // Bold is a lower bound on the weight, not a replacement: 500 becomes 700, while 900 stays
    // 900.
    font.setWeight(QFont::Weight(fontStyles_ & Bold ? std::max(fontWeight_, 700) : fontWeight_));
    font.setItalic(fontStyles_ & Italic);
    font.setUnderline(fontStyles_ & Underline);
    font.setStrikeOut(fontStyles_ & Strikethrough);
    font.setCapitalization(fontStyles_ & UpperCase ? QFont::AllUppercase : QFont::MixedCase);
    // The proportional mode is written out even without extra spacing, because the item may still
    // hold a fixed line height from an earlier value.
    if (lineSpacing_ == 0) {
        return {{"font", font}, {"lineHeightMode", kProportionalLineHeight}, {"lineHeight", 1.0}};
    }
    // Font size 20, spacing 10 and a natural height of 24 give 24 + 20 * 10 / 100 = 26. Negative
    // spacing tightens the lines, but never below 1.
    const double natural = QFontMetricsF(font).height();
    return {{"font", font},
            {"lineHeightMode", kFixedLineHeight},
            {"lineHeight", std::max(1.0, natural + fontSize_ * lineSpacing_ / 100.0)}};
}

TextElement::Properties TextElement::LayoutProperties() const {
    // Both tables are indexed by the enum values, so their order must match HorizontalAlignment
    // and VerticalAlignment: Right is 2 and picks Qt::AlignRight.
    const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return {{"horizontalAlignment", horizontal[horizontal_]},
            {"verticalAlignment", vertical[vertical_]},
            {"wrapMode", wordWrap_ ? kWrap : kNoWrap},
            {"elide", overflow_ == Ellipsis ? kElideRight : kElideNone},
            {"clip", overflow_ == Truncate}};
}

void TextElement::Changed() {
    // The rebuild needs a scene and a live object; the signal is emitted without them too.
    if (scene::Scene* scene = GetScene(); scene && Object() && !Object()->IsDestroyed()) {
        scene->Layout().MarkForRebuild(Object());
    }
    emit changed();
}

}  // namespace varnholm::widgets
