/*
 * Exercises the progress view and the loading view built on it: the spinner, the error with its
 * retry button, hiding and size presets. A view gets its size, colours and text keys from Init
 * before it is switched between spinner and error. The pivot's rotation tells how a turn went on:
 * an unchanged angle means it was kept, 0 means a fresh start. Retry taps come back through a
 * click stream or through the callback handed to MakeLoadingView.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/LoadingView.h"
#include "ui/progress/ProgressView.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class ProgressViewTest : public testing::ControlKitFixture {
protected:
    ProgressViewTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    // Gives null when the template cannot be instantiated, so the tests assert on the result
    // before using it.
    ProgressView* Make() {
        scene::SceneObject* object = Instantiate(QStringLiteral("controls/ProgressView"));
        return object ? object->GetComponent<ProgressView>() : nullptr;
    }
};

TEST_F(ProgressViewTest, ShowingTwiceKeepsTheTurnAndErrorsOfferRetry) {
    ProgressView* view = Make();
    ASSERT_NE(view, nullptr);
    view->Init(ProgressView::ProgressViewSize::SMALL, Qt::blue, Qt::black, QStringLiteral("ProgressControl.Loading"),
               QStringLiteral("ProgressControl.ErrorMessage"), QStringLiteral("Generic.Button.Retry"));
    view->ShowProgressAnimation();
    // The clock is moved first and one frame then applies it, which turns the pivot to an angle
    // below 0.
    harness_.Clock().Advance(std::chrono::milliseconds(600));
    harness_.RunFrames(1);
    scene::SceneObject* pivot = view->Object()->FindDescendant(u"Pivot");
    const double turned = pivot->LocalRotation();
    EXPECT_LT(turned, 0);
    // A second call while the spinner plays must not restart it. No frame runs in between, so the
    // angle can be compared exactly.
    view->ShowProgressAnimation();
    EXPECT_EQ(pivot->LocalRotation(), turned);
    EXPECT_TRUE(view->AnimationIsPlaying());
    // The SMALL preset gives a graphic of 28 by 28; BIG gives 48 by 48, as a later test relies on.
    EXPECT_EQ(view->Object()->FindDescendant(u"Graphic")->Size(), QPointF(28, 28));
    EXPECT_NE(harness_.FindVisibleText(QString::fromUtf8("Loading…")), nullptr);

    int retries = 0;
    auto clicks = view->OnRetryButtonClicked();
    // The click stream is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(clicks.has_value());
    rx::Disposable retry = clicks->Subscribe([&](const rx::Unit&) { ++retries; });
    view->ShowErrorView();
    harness_.Settle();
    EXPECT_FALSE(view->AnimationIsPlaying());
    EXPECT_TRUE(view->ShowsError());
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Try again")));
    EXPECT_EQ(retries, 1);

    view->Hide();
    EXPECT_FALSE(view->Object()->IsSelfActive());
    // Shown again while inactive, it starts a fresh turn.
    view->ShowProgressAnimation();
    // Hide ended the previous turn, so this call starts from 0 where the repeated call above kept
    // its angle.
    EXPECT_TRUE(view->AnimationIsPlaying());
    EXPECT_EQ(pivot->LocalRotation(), 0);
}

TEST_F(ProgressViewTest, ACoveredScreensSpinnerRestsAndGoesOnWhenItShowsAgain) {
    // The view is put under its own screen object, so that the screen can be switched off without
    // touching the view.
    scene::SceneObject* screen = harness_.NewObject(QStringLiteral("Screen"));
    scene::SceneObject* object =
        harness_.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/ProgressView"), screen);
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<ProgressView>();
    view->Init(ProgressView::ProgressViewSize::BIG, Qt::blue, Qt::black, QStringLiteral("ProgressControl.Loading"),
               QString(), QString());
    view->ShowProgressAnimation();
    harness_.Clock().Advance(std::chrono::milliseconds(600));
    harness_.RunFrames(1);
    scene::SceneObject* pivot = object->FindDescendant(u"Pivot");
    const double turned = pivot->LocalRotation();

    screen->SetActive(false);
    // Nobody called Hide: the view stops because its parent went inactive, and the scene can then
    // come to rest.
    EXPECT_FALSE(view->AnimationIsPlaying());
    EXPECT_LT(harness_.Settle(), 400);
    screen->SetActive(true);
    EXPECT_TRUE(view->AnimationIsPlaying());
    // Coming back resumes the interrupted turn at the very same angle, unlike showing again after
    // Hide.
    EXPECT_EQ(pivot->LocalRotation(), turned);
}

TEST_F(ProgressViewTest, InitWithoutAPresetStopsAtTheFirstSizeAndLogs) {
    ProgressView* view = Make();
    ASSERT_NE(view, nullptr);
    view->Init(ProgressView::ProgressViewSize::BIG, Qt::blue, Qt::black, QStringLiteral("ProgressControl.Loading"),
               QString(), QStringLiteral("Generic.Button.Retry"));
    auto* errorLabel = view->Object()->FindDescendant(u"ErrorText")->GetComponent<LocalizedTextLabel>();
    // The error key passed to Init is empty, which leaves the error label disabled.
    EXPECT_FALSE(errorLabel->IsEnabled());

    // Emptying the settings list leaves Init without a preset for any size, so the size step has
    // to fail.
    view->setProperty("settings", QVariantList());
    // The warning is announced before the Init call that logs it.
    harness_.ExpectWarning(QStringLiteral("ProgressComponent Init: Failed to initialize"));
    view->Init(ProgressView::ProgressViewSize::SMALL, Qt::red, Qt::darkGreen, QStringLiteral("Generic.Button.Ok"),
               QStringLiteral("ProgressControl.ErrorMessage"), QString());
    auto* progressLabel = view->Object()->FindDescendant(u"ProgressText")->GetComponent<LocalizedTextLabel>();
    // The progress text and its colour are applied before the size step, so they take the new
    // values although Init stops there.
    EXPECT_EQ(progressLabel->LocalizedKey(), QStringLiteral("Generic.Button.Ok"));
    EXPECT_EQ(progressLabel->TextObject()->Color(), QColor(Qt::darkGreen));
    // The steps after the failing one kept what they had.
    EXPECT_EQ(view->Object()->FindDescendant(u"Graphic")->Size(), QPointF(48, 48));
    // The error key is filled in this time, yet the label stays disabled because its step comes
    // after the failing one.
    EXPECT_FALSE(errorLabel->IsEnabled());
}

TEST_F(ProgressViewTest, ALoadingViewIsBuiltHiddenInTheSceneAndRefusedWithAReasonOutsideIt) {
    rx::CompositeDisposable owner;
    int retries = 0;
    const LoadingTexts texts{QStringLiteral("ProgressControl.Loading"), QStringLiteral("ProgressControl.ErrorMessage"),
                             QStringLiteral("Generic.Button.Retry")};
    ProgressView* view = MakeLoadingView(
        harness_.Root(), ColorName::BrightBlue, texts, [&retries] { ++retries; }, owner, QStringLiteral("Stores"));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Object()->IsSelfActive());
    // The loading view is returned inactive, so the error view has to bring it up before its
    // button can be tapped.
    view->ShowErrorView();
    harness_.Settle();
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Try again")));
    EXPECT_EQ(retries, 1);

    // Not yet in the scene: nothing to build from, and the log says which caller and why.
    auto outside = std::make_unique<scene::SceneObject>();
    harness_.ExpectWarning(QStringLiteral("Stores: the loading view failed to load: the loading view has no scene"));
    EXPECT_EQ(MakeLoadingView(outside.get(), ColorName::BrightBlue, texts, {}, owner, QStringLiteral("Stores")),
              nullptr);
    // A null parent gives null as well, and no warning is announced for this call.
    EXPECT_EQ(MakeLoadingView(nullptr, ColorName::BrightBlue, texts, {}, owner, QStringLiteral("Stores")), nullptr);
}

}  // namespace
}  // namespace varnholm
