/*
 * Checks the layout of scene objects, the building of objects from QML templates, and the loading
 * and cutting of pictures. Layout works in canvas units with y counting up, while the window
 * counts pixels with y down, so many expected numbers convert between the two. The template tests
 * share one helper that goes through the failing templates, and then count instances to see that
 * none of those remained. A harness provides the scene, its root, the expected warnings and the
 * frames.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Texture.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QQmlEngine>

namespace varnholm::scene {

/// Stands for a control that needs a reference from its template.
class TitleReference : public Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* title MEMBER title REQUIRED)
public:
    // The property reads and writes this member directly, and REQUIRED makes QML refuse to create
    // the object if the template leaves it unset.
    SceneObject* title = nullptr;
};

namespace {

using testing::SceneHarness;

void RegisterTestTypes() {
    // A function's static is initialised once, so several tests can call this and the type is
    // registered a single time.
    static const int registered = qmlRegisterType<TitleReference>("Varnholm.Tests", 1, 0, "TitleReference");
    Q_UNUSED(registered);
}

TEST(Canvas, ScalesFromTheReferenceWidthAndFlipsYOnce) {
    SceneHarness harness(QSize(750, 1400));
    // The window is 750 pixels wide and the canvas 375 units, hence 2; the height follows from the
    // same factor, 1400 / 2 = 700.
    EXPECT_DOUBLE_EQ(harness.GetScene().ScaleFactor(), 2.0);
    EXPECT_DOUBLE_EQ(harness.GetScene().CanvasSize().width(), 375);
    EXPECT_DOUBLE_EQ(harness.GetScene().CanvasSize().height(), 700);

    // Pinned to the top-left corner, 10 right and 20 down, 100 x 50.
    SceneObject* object = harness.NewObject(QStringLiteral("Box"));
    object->SetAnchors({0, 1}, {0, 1});
    object->SetPivot({0, 1});
    object->SetAnchoredPosition({10, -20});
    object->SetSizeDelta({100, 50});
    // The top edge lies 20 below 700, at 680, and the rectangle is placed by its lower edge: 680 -
    // 50 = 630. The item's own y counts down from the top and is therefore 20.
    EXPECT_EQ(object->Rect(), (CanvasRect{10, 630, 100, 50}));
    EXPECT_DOUBLE_EQ(object->x(), 10);
    EXPECT_DOUBLE_EQ(object->y(), 20);
    EXPECT_EQ(harness.WindowPoint(*object, {0, 1}), QPointF(20, 40));
    // The point is the top-left corner at scale 2, (10, 20) doubled. Local coordinates start at
    // the lower-left corner with y up, so it comes back as (0, 50).
    EXPECT_EQ(object->WindowToLocal(QPointF(20, 40)), QPointF(0, 50));
}

TEST(Canvas, AnchorsFollowTheParentsSize) {
    struct Case {
        // The size is the span between the anchors plus the size delta, and the pivot sits at its
        // anchor point plus the position. In the fourth row the anchor is (200, 0), so the pivot
        // lands at (195, 5); being the right edge of a box 30 wide, it gives x = 165.
        QPointF anchorMin, anchorMax, pivot, position, sizeDelta;
        CanvasRect expected;
    };
    // Parent is 200 x 100.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {0.5, 0.5}, {0, 0}, {0, 0}, {0, 0, 200, 100}},
        {{0, 0}, {1, 1}, {0.5, 0.5}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
        {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0, 0}, {40, 20}, {80, 40, 40, 20}},
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30}, {165, 5, 30, 30}},
        {{0, 1}, {1, 1}, {0.5, 1}, {0, -10}, {0, 25}, {0, 65, 200, 25}},
    };
    SceneHarness harness;
    SceneObject* parent = harness.NewObject(QStringLiteral("Parent"));
    parent->SetSizeDelta({200, 100});
    for (const Case& c : cases) {
        SceneObject* child = harness.NewObject(QStringLiteral("Child"), parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.position);
        child->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(child->Rect(), c.expected) << c.expected.x << "," << c.expected.y;
        child->Destroy();
    }
    // Stretched children follow a resize of the parent at once.
    SceneObject* stretched = harness.NewObject(QStringLiteral("Stretched"), parent);
    stretched->FillParent({5, 5, 5, 5});
    parent->SetSizeDelta({300, 60});
    // Margins of 5 on each side leave 300 - 10 = 290 and 60 - 10 = 50, with no frame run in
    // between.
    EXPECT_EQ(stretched->Rect(), (CanvasRect{5, 5, 290, 50}));
}

TEST(Canvas, ScaleAndRotationTurnAboutThePivot) {
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("Arrow"));
    object->SetSizeDelta({100, 50});
    // Measured before any change, as the reference for the mirrored position.
    const QPointF right = harness.WindowPoint(*object, {1, 0.5});
    // Mirrored: the left end shows where the right end was; the rectangle itself stays.
    object->SetLocalScale({-1, 1});
    EXPECT_EQ(harness.WindowPoint(*object, {0, 0.5}), right);
    EXPECT_EQ(object->Rect().width, 100);
    // A quarter turn counter-clockwise (y up) about the centre takes the right end to the top.
    object->SetLocalScale({1, 1});
    object->SetLocalRotation(90);
    const QPointF centre = harness.WindowPoint(*object);
    const QPointF turned = harness.WindowPoint(*object, {1, 0.5});
    // Compared with a tolerance because rotation brings in rounding. The right end is 50 from the
    // centre, and window y grows downwards, so the top is centre minus 50.
    EXPECT_NEAR(turned.x(), centre.x(), 0.01);
    EXPECT_NEAR(turned.y(), centre.y() - 50, 0.01);
}

/// A template without its required reference, a missing one and a path out of the template folder
/// each give no instance and a warning that names them.
void ExpectTheBrokenTemplatesFail(SceneHarness& harness, Templates& templates) {
    // Each warning is announced before the call that causes it.
    harness.ExpectWarning(QStringLiteral("CardWithoutTitle"));
    QString error;
    EXPECT_EQ(templates.Instantiate(QStringLiteral("CardWithoutTitle"), harness.Root(), &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("title"))) << error.toStdString();
    harness.ExpectWarning(QStringLiteral("Missing"));
    EXPECT_EQ(templates.Instantiate(QStringLiteral("Missing"), harness.Root()), nullptr);
    harness.ExpectWarning(QStringLiteral("plain path"));
    // The card itself exists, so it is the step out of the folder that makes this fail.
    EXPECT_EQ(templates.Instantiate(QStringLiteral("../Card"), harness.Root()), nullptr);
}

TEST(Templates, RequiredReferenceIsSetOrTheTemplateFails) {
    RegisterTestTypes();
    SceneHarness harness;
    Templates& templates = harness.GetScene().GetTemplates();
    SceneObject* card = templates.Instantiate(QStringLiteral("Card"), harness.Root());
    ASSERT_NE(card, nullptr);
    auto* reference = card->GetComponent<TitleReference>();
    ASSERT_NE(reference, nullptr);
    // The member must point to the very object found by name inside this instance.
    EXPECT_EQ(reference->title, card->Find(QStringLiteral("Title")));
    EXPECT_TRUE(reference->IsShown());
    EXPECT_EQ(card->Find(QStringLiteral("Title"))->Rect(), (CanvasRect{0, 50, 200, 30}));

    ExpectTheBrokenTemplatesFail(harness, templates);
    // Only the good card counts; the three failures added nothing.
    EXPECT_EQ(templates.InstanceCount(), 1);
}

TEST(Templates, PreloadedTemplatesBuildAndFailAsOthersDo) {
    RegisterTestTypes();
    SceneHarness harness;
    Templates& templates = harness.GetScene().GetTemplates();
    // The broken paths are preloaded as well, although their warnings are announced only further
    // down, before Instantiate asks for them.
    for (const char* path : {"Card", "CardWithoutTitle", "Missing", "../Card"}) {
        templates.Preload(QString::fromLatin1(path));
    }
    // Asked for at once, while the background load may still run.
    SceneObject* card = templates.Instantiate(QStringLiteral("Card"), harness.Root());
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetComponent<TitleReference>(), nullptr);
    EXPECT_EQ(card->GetComponent<TitleReference>()->title, card->Find(QStringLiteral("Title")));
    // Preloading a template that has already been used must not stop it from being built again.
    templates.Preload(QStringLiteral("Card"));
    EXPECT_NE(templates.Instantiate(QStringLiteral("Card"), harness.Root()), nullptr);

    ExpectTheBrokenTemplatesFail(harness, templates);
    EXPECT_EQ(templates.InstanceCount(), 2);
}

TEST(Resources, PicturesByPathAndSpritesCutWithYUp) {
    SceneHarness harness;
    Resources& resources = harness.GetScene().GetResources();
    const auto square = resources.LoadTexture(QStringLiteral("square"));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->PixelSize(), QSize(20, 20));
    EXPECT_FALSE(resources.LoadTexture(QStringLiteral("nothing")));

    const auto sheet = resources.LoadTexture(QStringLiteral("sheet"));
    ASSERT_TRUE(sheet);
    // y counts up from the bottom row: the lower-left 2 x 1 is green, the upper-right is blue.
    const auto lowerLeft = Sprite::Cut(*sheet, QRectF(0, 0, 2, 1));
    ASSERT_TRUE(lowerLeft);
    EXPECT_EQ(lowerLeft->Render(QSize(2, 1)).pixelColor(0, 0), QColor(Qt::green));
    // The same kind of cut with y counted from the top, so y = 0 means the upper row here.
    const auto upperRight = Sprite::CutFromTop(*sheet, QRectF(2, 0, 2, 1));
    ASSERT_TRUE(upperRight);
    EXPECT_EQ(upperRight->Render(QSize(2, 1)).pixelColor(1, 0), QColor(Qt::blue));
    // Starting at 3 with a width of 2 would run past the right edge. A cut has to lie wholly
    // inside the picture, and the next line shows that an empty one is refused too.
    EXPECT_FALSE(Sprite::Cut(*sheet, QRectF(3, 0, 2, 1)));
    EXPECT_FALSE(Sprite::Cut(*sheet, QRectF(0, 0, 0, 1)));

    // The asynchronous load answers in the next frame, never inside Subscribe.
    std::optional<std::optional<Texture>> delivered;
    rx::Disposable load = resources.LoadTextureAsync(QStringLiteral("square"))
                              .Subscribe([&delivered](const std::optional<Texture>& texture) { delivered = texture; });
    EXPECT_FALSE(delivered);
    harness.RunFrames(1);
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(delivered->has_value());
}

TEST(Resources, NamesInTheTableLoadTheirDrawing) {
    SceneHarness harness;
    Resources& resources = harness.GetScene().GetResources();
    const auto named = resources.LoadTexture(QStringLiteral("Images/Icons/square"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->PixelSize(), QSize(20, 20));
    EXPECT_EQ(resources.UrlFor(QStringLiteral("Images/Icons/square")), resources.UrlFor(QStringLiteral("square")));
    // Two empty addresses would also be equal, so this makes the comparison above mean something.
    EXPECT_FALSE(resources.UrlFor(QStringLiteral("square")).isEmpty());
    // An entry whose drawing is missing, or that is no path at all, names nothing.
    EXPECT_FALSE(resources.LoadTexture(QStringLiteral("Images/Icons/gone")));
    EXPECT_FALSE(resources.LoadTexture(QStringLiteral("Images/Icons/number")));
    // The picture "square" exists, yet a name that climbs up with ".." does not lead to it.
    EXPECT_FALSE(resources.LoadTexture(QStringLiteral("Images/Icons/../square")));
}

}  // namespace
}  // namespace varnholm::scene

#include "CanvasAndTemplatesTest.moc"
