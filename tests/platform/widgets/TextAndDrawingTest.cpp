/*
 * Checks app markup, text elements, font loading and drawn pictures, partly through plain function
 * calls and partly in a scene. The text tests build labels whose size follows their content, run a
 * frame so that the layout settles, then read sizes or the properties of the Qt Quick item
 * underneath. The drawing tests go further: they place objects by their lower left corner, run
 * frames, drain the drawing, grab the window and compare pixels. Scene heights count upwards and
 * image rows downwards, so a height is turned into a row by subtracting it from 667.
 */
#include "platform/layout/LayoutElement.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/AppMarkup.h"
#include "platform/widgets/FontAssets.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/TextElement.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>

namespace varnholm::widgets {
namespace {

using scene::SceneObject;
using testing::SceneHarness;

// Both axes are fitted to the preferred size, so the object's Size() becomes a measure of its text
// once a frame has run. The text itself is left for the caller to set.
SceneObject* MakeLabel(SceneHarness& harness, const QString& name, double fontSize) {
    SceneObject* object = harness.NewObject(name);
    auto* fitter = object->AddComponent<layout::ContentSizeFitter>();
    fitter->SetHorizontalFit(layout::ContentSizeFitter::PreferredSize);
    fitter->SetVerticalFit(layout::ContentSizeFitter::PreferredSize);
    object->AddComponent<TextElement>()->SetFontSize(fontSize);
    return object;
}

TEST(AppMarkup, OnlyTheAppsOwnTagsBecomeMarkup) {
    // Knows a single icon. An empty string means that there is no such picture, and the icon tag
    // then vanishes: the case with icons/missing leaves only "left".
    const auto iconUrl = [](const QString& path) {
        return path == QStringLiteral("icons/plane") ? QStringLiteral("qrc:/pictures/icons/plane.svg") : QString();
    };
    struct Case {
        QString markup;
        QString styled;
    };
    // The app's tags pass through and foreign ones come out as visible text. An i that is left
    // open is closed at the end, and a closing one without an opening is dropped, so the result is
    // balanced. On the way in, only the entities for "less than" and for the ampersand count as
    // escapes. The one for "greater than" does not, so its ampersand is escaped again, as the last
    // case shows.
    const Case cases[] = {
        {"Gate <i>B12</i>", "Gate <i>B12</i>"},
        {"<u>Terms</u> & <b>bold</b>", "<u>Terms</u> &amp; &lt;b&gt;bold&lt;/b&gt;"},
        {"<a href=\"x\">link</a>", "&lt;a href=&quot;x&quot;&gt;link&lt;/a&gt;"},
        {"<icon:icons/plane> QEV",
         "<img src=\"qrc:/pictures/icons/plane.svg\" width=\"19\" height=\"19\" align=\"middle\"> QEV"},
        {"<icon:icons/missing>left", "left"},
        {"<i>open", "<i>open</i>"},
        {"</i>stray", "stray"},
        {"two\nlines", "two<br>lines"},
        {"&lt;i&gt; &amp;amp;", "&lt;i&amp;gt; &amp;amp;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppMarkup::ToStyledText(c.markup, iconUrl, 19), c.styled) << c.markup.toStdString();
    }
    // Tags and icons add no characters, but the space between them stays: "Gate", the space, then
    // "B12".
    EXPECT_EQ(AppMarkup::VisibleText(QStringLiteral("<i>Gate</i> <icon:icons/plane>B12")), QStringLiteral("Gate B12"));
}

TEST(AppMarkup, QuotedTextShowsEveryCharacterAsItStands) {
    // These texts hold what the parser would otherwise act on: a tag, an icon and ready-made
    // entities. Unquoted, the second one would lose its icon tag from the visible text.
    for (const QString& plain : {QStringLiteral("Detour <i>now</i>"), QStringLiteral("<icon:icons/plane> & &lt;"),
                                 QStringLiteral("Fish &amp; chips <u>")}) {
        // The icon in front is real markup, so only the space behind it can be seen. That is why
        // the expected texts start with a space.
        const QString markup = QStringLiteral("<icon:icons/plane> ") + AppMarkup::Quote(plain);
        EXPECT_EQ(AppMarkup::VisibleText(markup), QStringLiteral(" ") + plain) << plain.toStdString();
        // No icon resolver is given here, so the icon yields nothing, and what is left must equal
        // the plain text escaped exactly once.
        const QString styled = AppMarkup::ToStyledText(markup, {}, 16);
        EXPECT_EQ(styled, AppMarkup::Escape(QStringLiteral(" ") + plain)) << plain.toStdString();
    }
}

TEST(TextElement, PlainTextIsNeverReadAsMarkup) {
    SceneHarness harness;
    SceneObject* object = MakeLabel(harness, QStringLiteral("Label"), 16);
    auto* text = object->GetComponent<TextElement>();
    text->SetText(QStringLiteral("<b>Gate</b> &amp; <img src=x>"));
    EXPECT_EQ(text->Item()->property("text").toString(), QStringLiteral("<b>Gate</b> &amp; <img src=x>"));
    // 0 is Text.PlainText in Qt Quick, under which the item shows angle brackets and entities
    // literally.
    EXPECT_EQ(text->Item()->property("textFormat").toInt(), 0);
    text->SetMarkup(QStringLiteral("<i>Gate</i> <icon:square>"));
    // 4 is Text.StyledText. Setting markup has to switch the format along with the text, or the
    // tags would be shown as characters.
    EXPECT_EQ(text->Item()->property("textFormat").toInt(), 4);
    EXPECT_TRUE(text->Item()->property("text").toString().contains(QStringLiteral("qrc:/test-pictures/square.svg")));
    // Text() gives what can be read, not the markup. The icon adds no character, so the string
    // ends with the space before it.
    EXPECT_EQ(text->Text(), QStringLiteral("Gate "));
}

TEST(TextElement, PreferredSizeFollowsTextFontSizeAndLineSpacing) {
    SceneHarness harness;
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Inter")));
    SceneObject* small = MakeLabel(harness, QStringLiteral("Small"), 16);
    SceneObject* large = MakeLabel(harness, QStringLiteral("Large"), 32);
    small->GetComponent<TextElement>()->SetText(QStringLiteral("Departures"));
    large->GetComponent<TextElement>()->SetText(QStringLiteral("Departures"));
    harness.RunFrames(1);
    EXPECT_GT(small->Size().x(), 50);
    // Twice the font size should give twice the extent on both axes; 0.15 leaves room for
    // rounding.
    EXPECT_NEAR(large->Size().x() / small->Size().x(), 2.0, 0.15);
    EXPECT_NEAR(large->Size().y() / small->Size().y(), 2.0, 0.15);

    // A longer text grows the label from the next frame on.
    const double before = small->Size().x();
    small->GetComponent<TextElement>()->SetText(QStringLiteral("Departures and arrivals"));
    harness.RunFrames(1);
    // The text goes from 10 to 23 characters. Letters differ in width, so a factor of 1.8 is asked
    // for rather than 2.3.
    EXPECT_GT(small->Size().x(), before * 1.8);

    // Wrapped at a fixed width, the height counts the lines; line spacing adds to each gap.
    SceneObject* paragraph = harness.NewObject(QStringLiteral("Paragraph"));
    // Only the height is fitted below. The width of 120 stays and forces the wrapping, while the
    // height of 10 is replaced at the next frame.
    paragraph->SetSizeDelta({120, 10});
    paragraph->AddComponent<layout::ContentSizeFitter>()->SetVerticalFit(layout::ContentSizeFitter::PreferredSize);
    auto* text = paragraph->AddComponent<TextElement>();
    text->SetFontSize(16);
    text->SetText(QStringLiteral("Security waiting time at terminal two is about five minutes"));
    harness.RunFrames(1);
    const double plain = paragraph->Size().y();
    EXPECT_GT(plain, 3 * 16);
    text->SetLineSpacing(50);
    harness.RunFrames(1);
    // A spacing of 50 is taken as half the font size, which is 8 units for each gap at size 16.
    // Three lines have two gaps, so at least 16 units are added, less 1 for rounding.
    EXPECT_GT(paragraph->Size().y(), plain + 2 * 8 - 1);
}

TEST(TextElement, HarnessFindsAndTapsOnlyVisibleText) {
    SceneHarness harness;
    SceneObject* shown = MakeLabel(harness, QStringLiteral("Shown"), 16);
    shown->GetComponent<TextElement>()->SetText(QStringLiteral("Flights"));
    SceneObject* hidden = MakeLabel(harness, QStringLiteral("Hidden"), 16);
    hidden->GetComponent<TextElement>()->SetText(QStringLiteral("Parking"));
    hidden->SetActive(false);
    SceneObject* away = MakeLabel(harness, QStringLiteral("Away"), 16);
    away->GetComponent<TextElement>()->SetText(QStringLiteral("Map"));
    // This label is active, but 2000 units away from its anchor and so outside the window. Being
    // visible therefore depends on the place as well as on the active flag.
    away->SetAnchoredPosition({0, 2000});
    harness.RunFrames(1);
    EXPECT_EQ(harness.FindVisibleText(QStringLiteral("Flights")), shown);
    EXPECT_EQ(harness.FindVisibleText(QStringLiteral("Parking")), nullptr);
    EXPECT_EQ(harness.FindVisibleText(QStringLiteral("Map")), nullptr);
    EXPECT_TRUE(harness.TapText(QStringLiteral("Flights")));
    EXPECT_FALSE(harness.TapText(QStringLiteral("Map")));
}

TEST(TextElement, FontAssetsByPathCarryTheirWeight) {
    // The weight or slant of the file ends up in the font while the family stays plain "Inter", so
    // the faces share one family name and are told apart by weight and italic flag.
    const auto semiBold = FontAssets::Load(QStringLiteral("fonts/Inter-SemiBold"));
    ASSERT_TRUE(semiBold);
    EXPECT_EQ(semiBold->family(), QStringLiteral("Inter"));
    EXPECT_EQ(semiBold->weight(), QFont::DemiBold);
    const auto italic = FontAssets::Load(QStringLiteral("fonts/Inter-Italic"));
    ASSERT_TRUE(italic);
    EXPECT_TRUE(italic->italic());
    // An unknown path gives an empty result instead of a substitute font.
    EXPECT_FALSE(FontAssets::Load(QStringLiteral("fonts/Missing")));
}

TEST(TextElement, EmbeddedFacesAreAddedOnlyWhereTheSystemLacksThem) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The same face under the app's own name and under a family that no system has.
    const QString known = folder.filePath(QStringLiteral("Inter-Regular.otf"));
    const QString unknown = folder.filePath(QStringLiteral("Varnholmtestface-Regular.otf"));
    // Both copies have the same bytes, so a difference in how they are treated can only come from
    // their file names.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/fonts/Inter-Regular.otf"), known));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/fonts/Inter-Regular.otf"), unknown));
    // Opening for writing creates the file. It is no font, and the count at the end shows that it
    // is passed over.
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly));
    // Has to be asked before RegisterEmbedded runs, since registering can itself bring in Inter
    // Regular and change the answer.
    const bool interKnown = std::ranges::any_of(QFontDatabase::styles(QStringLiteral("Inter")),
                                                [](const QString& style) { return style == "Regular"; });

    const QStringList added = FontAssets::RegisterEmbedded(folder.path());
    EXPECT_TRUE(added.contains(unknown));
    EXPECT_EQ(added.contains(known), !interKnown);
    // Inter counts only if it was lacking: one path if it was known before, two if not.
    EXPECT_EQ(added.size(), interKnown ? 1 : 2);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Inter")));
}

TEST(Drawing, SoftwareRendererShowsTintsShapesAndClipping) {
    SceneHarness harness;
    // With anchors and pivot at the lower left, the position is the distance of the object's lower
    // left corner from that of its parent, so the numbers below can be read as coordinates.
    const auto place = [&harness](const QString& name, QPointF lowerLeft, QPointF size, SceneObject* parent = nullptr) {
        SceneObject* object = harness.NewObject(name, parent);
        object->SetAnchors({0, 0}, {0, 0});
        object->SetPivot({0, 0});
        object->SetAnchoredPosition(lowerLeft);
        object->SetSizeDelta(size);
        return object;
    };
    place(QStringLiteral("Plain"), {10, 10}, {40, 40})->AddComponent<Picture>()->SetColor(QColor(200, 0, 0));
    auto* icon = place(QStringLiteral("Icon"), {60, 10}, {40, 40})->AddComponent<Picture>();
    icon->SetSource(QStringLiteral("square"));
    icon->SetColor(QColor(0, 0, 255));
    auto* line = place(QStringLiteral("Line"), {110, 10}, {100, 20})->AddComponent<Polyline>();
    // Points are in the object's own space. Height 10 becomes scene height 20, and a thickness of
    // 4 makes the line cover 18 to 22, so the probe at 20 hits it and the one at 26 misses.
    line->SetPoints({{0, 10}, {100, 10}});
    line->SetThickness(4);
    line->SetColor(QColor(0, 160, 0));
    SceneObject* mask = place(QStringLiteral("Mask"), {220, 10}, {40, 40});
    mask->AddComponent<scene::RectMask>();
    // Counted from the mask at (220, 10), this spans 180 to 300 across and -30 to 90 up. The mask
    // lets through only 220 to 260 and 10 to 50, so the probe at height 55 lies on the picture but
    // outside the mask.
    place(QStringLiteral("Big"), {-40, -40}, {120, 120}, mask)->AddComponent<Picture>()->SetColor(QColor(200, 0, 0));
    harness.RunFrames(1);
    harness.DrainDrawing();
    EXPECT_TRUE(icon->HasSprite());

    const QImage image = harness.Window().grabWindow();
    ASSERT_FALSE(image.isNull());
    // Takes scene coordinates: height 30 reads image row 637.
    const auto pixel = [&image](double x, double y) { return image.pixelColor(int(x), int(667 - y)); };
    EXPECT_EQ(pixel(30, 30), QColor(200, 0, 0));
    EXPECT_EQ(pixel(80, 30), QColor(0, 0, 255)) << "a white picture tinted blue";
    EXPECT_EQ(pixel(160, 20), QColor(0, 160, 0));
    EXPECT_NE(pixel(160, 26), QColor(0, 160, 0));
    EXPECT_EQ(pixel(240, 30), QColor(200, 0, 0));
    EXPECT_NE(pixel(240, 55), QColor(200, 0, 0)) << "clipped to the mask";
}

TEST(Drawing, ASlicedPictureThatGrowsShowsNoSeamsBetweenItsSlices) {
    SceneHarness harness;
    SceneObject* backdrop = harness.NewObject(QStringLiteral("Backdrop"));
    backdrop->FillParent();
    // Black behind a white picture shows up a gap even where it is only partly open, because the
    // blended pixel is grey and no longer white.
    backdrop->AddComponent<Picture>()->SetColor(Qt::black);
    SceneObject* panel = harness.NewObject(QStringLiteral("Panel"));
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    // The fractions here and in the later size put slice edges between whole pixels, where
    // rounding two neighbours differently would open a gap.
    panel->SetAnchoredPosition({20.3, 100.6});
    panel->SetSizeDelta({120, 40});
    auto* picture = panel->AddComponent<Picture>();
    picture->SetSource(QStringLiteral("square"));
    picture->SetDrawMode(Picture::Sliced);
    // Six units on each side cut the picture into nine slices. The corners keep their size, while
    // the middle grows from 108 by 28 to 188.4 by 108.7.
    picture->SetBorder(QMarginsF(6, 6, 6, 6));
    harness.RunFrames(1);
    // It grows after it was first drawn, as a panel does when its text arrives.
    panel->SetSizeDelta({200.4, 120.7});
    harness.RunFrames(1);
    harness.DrainDrawing();

    const QImage image = harness.Window().grabWindow();
    ASSERT_FALSE(image.isNull());
    int marked = 0;
    // The grown panel spans 20.3 to 220.7 across and 100.6 to 221.3 up. The scan covers 22 to 219
    // and 102 to 220, more than one pixel inside on each side, so the panel's soft outer edge is
    // not counted.
    for (int y = 667 - 220; y < 667 - 102; ++y) {
        for (int x = 22; x < 219; ++x) {
            marked += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
    }
    EXPECT_EQ(marked, 0) << "pixels inside the panel that are not white";
}

// The software renderer keeps no state for a plain node, so content that a picture's node takes on
// later would be drawn without the item's place and scale.
TEST(Drawing, APictureThatTurnsFromDrawingToPlainColourStaysInItsPlace) {
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("Swapped"));
    object->SetAnchors({0, 0}, {0, 0});
    object->SetPivot({0, 0});
    object->SetAnchoredPosition({100, 100});
    object->SetSizeDelta({50, 50});
    auto* picture = object->AddComponent<Picture>();
    picture->SetSource(QStringLiteral("square"));
    picture->SetColor(QColor(0, 0, 255));
    // The picture has to be drawn once with its source, since the test is about changing content
    // that is already on screen.
    harness.RunFrames(1);
    harness.DrainDrawing();
    picture->SetSource(QString());
    picture->SetColor(QColor(200, 0, 0));
    harness.RunFrames(1);
    harness.DrainDrawing();

    const QImage image = harness.Window().grabWindow();
    ASSERT_FALSE(image.isNull());
    // The middle of the square, 100 plus half of 50 on both axes. The second probe is where that
    // middle would be if the square sat in the window's lower left corner.
    EXPECT_EQ(image.pixelColor(125, 667 - 125), QColor(200, 0, 0));
    EXPECT_NE(image.pixelColor(25, 667 - 25), QColor(200, 0, 0));
}

}  // namespace
}  // namespace varnholm::widgets
