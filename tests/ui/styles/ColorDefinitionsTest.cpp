/*
 * Checks the colour palette at three levels: the lookup rules on small hand-made palettes, the
 * order and a few values of the bundled resource, and the legibility of colour pairs taken from
 * it. The lookup tests build palettes through the constructor or FromJson, while the others go
 * through Load. The legibility test turns each pair into a contrast ratio with the two helpers,
 * which look at red, green and blue but not at alpha.
 */
#include "ui/styles/ColorDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnholm {
namespace {

double Luminance(const QColor& c) {
    // Channels are stored gamma-encoded, so each is made linear before the weighted sum. The
    // weights add up to 1, which puts black at 0 and white at 1.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The brighter colour goes on top, so the order of the arguments does not matter. Equal
    // colours give 1, and black on white gives 1.05 / 0.05 = 21; the 0.05 also keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ColorDefinitionsTest, AMissingNameBecomesWhiteOnceAndStays) {
    ColorDefinitions palette({ColorName::BrightBlue}, {QColor(0, 112, 235)});
    EXPECT_EQ(palette.GetColor(ColorName::BrightBlue), QColor(0, 112, 235));
    // Alert is not in the palette, so this lookup adds it as white and the size goes from 1 to 2.
    // The second lookup must find that entry and leave the size at 2.
    EXPECT_EQ(palette.GetColor(ColorName::Alert), QColor(Qt::white));
    EXPECT_EQ(palette.definedNames().size(), 2u);
    EXPECT_EQ(palette.GetColor(ColorName::Alert), QColor(Qt::white));
    EXPECT_EQ(palette.definedNames().size(), 2u);
    palette.SetColor(ColorName::Alert, QColor(1, 2, 3));
    EXPECT_EQ(palette.GetColor(ColorName::Alert), QColor(1, 2, 3));
}

TEST(ColorDefinitionsTest, ALookupUsesTheFirstOccurrenceAndIgnoresUnpairedNames) {
    const auto palette = ColorDefinitions::FromJson(R"({"definedNames":[40,40,7],
        "definedColors":[[0,0,1,1],[1,0,0,1]]})");
    // Name 40 comes twice, first with blue and then with red, and the lookup must give blue. Name
    // 7 has no colour to pair with and is dropped, but both entries for 40 stay, hence a size of
    // 2.
    EXPECT_EQ(palette->GetColor(ColorName::BrightBlue), QColor::fromRgbF(0, 0, 1, 1));
    EXPECT_EQ(palette->definedNames().size(), 2u);
    // A colour whose channels are not four numbers is left out, not read.
    const auto damaged = ColorDefinitions::FromJson(R"({"definedNames":[40,7,8],
        "definedColors":[[0,0,"1",1],[1,0,0],[0,1,0,1]]})");
    EXPECT_EQ(damaged->definedNames(), std::vector<ColorName>{ColorName::TextDark});
}

TEST(ColorDefinitionsTest, TheResourceNamesEveryColourOnce) {
    const auto palette = ColorDefinitions::Load();
    // An assertion that ends the test, because the loop below indexes up to ColorNameCount and
    // would read past the end of a shorter list.
    ASSERT_EQ(palette->definedNames().size(), static_cast<std::size_t>(ColorNameCount));
    for (int i = 0; i < ColorNameCount; ++i) {
        EXPECT_EQ(palette->definedNames()[static_cast<std::size_t>(i)], static_cast<ColorName>(i));
    }
    // Compared as 8-bit rgba values, since QColor's own equality also takes in the colour spec and
    // the finer 16-bit channels.
    EXPECT_EQ(palette->GetColor(ColorName::MainText).rgba(), QColor(Qt::white).rgba());
    EXPECT_EQ(palette->GetColor(ColorName::QuendraMain).rgba(), QColor(12, 38, 69).rgba());
    EXPECT_EQ(palette->GetColor(ColorName::Transparent).alpha(), 0);
}

// Every pair of text and background that the presets and templates put together must be readable.
TEST(ColorDefinitionsTest, TextColoursReachFourAndAHalfToOneOnTheirBackgrounds) {
    const auto palette = ColorDefinitions::Load();
    const struct {
        ColorName text;
        ColorName background;
    } pairs[] = {
        {ColorName::BackgroundDark, ColorName::MainText},
        {ColorName::BackgroundDark, ColorName::BackgroundLight},
        {ColorName::BrightBlue, ColorName::MainText},
        {ColorName::MainText, ColorName::BrightBlue},
        {ColorName::MainText, ColorName::BrightBluePressed},
        {ColorName::MainText, ColorName::QuendraMain},
        {ColorName::VeryBrightBlue, ColorName::QuendraMain},
        {ColorName::TextDim, ColorName::MainText},
        {ColorName::TextDim, ColorName::BackgroundLight},
        {ColorName::RemarkGreen, ColorName::MainText},
        {ColorName::RemarkRed, ColorName::MainText},
        {ColorName::RemarkOrange, ColorName::MainText},
        {ColorName::RemarkBlue, ColorName::MainText},
        {ColorName::Alert, ColorName::ErrorTextBackgroundLight},
        {ColorName::LinkBlue, ColorName::MainText},
        {ColorName::TextDark, ColorName::MainText},
        {ColorName::DarkBlueText, ColorName::MainText},
        {ColorName::MainText, ColorName::StatusCancelled},
        {ColorName::MainText, ColorName::StatusBoarding},
        {ColorName::MainText, ColorName::StatusChanged},
        {ColorName::MainText, ColorName::VoucherDarkBlueBackground},
        {ColorName::QuendraDarkBlue, ColorName::SubtleBlue},
    };
    for (const auto& pair : pairs) {
        // On white, whose luminance is 1, a text colour passes up to a luminance of about 0.183,
        // as 1.05 / 4.5 = 0.233 less 0.05. A failed pair does not stop the loop, so one run names
        // each failing pair.
        EXPECT_GE(Contrast(palette->GetColor(pair.text), palette->GetColor(pair.background)), 4.5)
            << ColorNameText(pair.text).toStdString() << " on " << ColorNameText(pair.background).toStdString();
    }
}

}  // namespace
}  // namespace varnholm
