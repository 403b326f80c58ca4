/*
 * Builds popup view models into scene objects and checks how their controls slide, block taps,
 * host content and report a result. A test makes the view model, builds its view, lets the
 * animations settle and then taps visible text or a named object. The tap travels from the control
 * into the view model, whose close streams fill a local vector or counter that the assertions
 * compare. Settling comes between a change and the check of a position or size, since these move
 * over several frames. The page-stack test attaches its control by hand instead of going through
 * the fixture's builder.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/pickers/TimePickerControl.h"
#include "ui/popups/MultiPagePopupBase.h"
#include "ui/popups/OkCancelPopupControl.h"
#include "ui/popups/Popup.h"
#include "ui/popups/SnackbarPopup.h"
#include "ui/popups/SplashPopup.h"
#include "ui/popups/TextPopupControl.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/ColorDefinitions.h"
#include "ui/styles/StackLayoutStyle.h"

#include "platform/widgets/Button.h"

namespace varnholm {
namespace {

class PopupControlsTest : public testing::ControlKitFixture {
protected:
    /// Shows the popup as the host does: built, opened and animated in.
    template <class Control>
    scene::SceneObject* Show(const std::shared_ptr<IPopupViewModel>& popup) {
        // Control must be the component on the root object that Build returns, because the pointer
        // is used directly. The view is built before Open(), so it already exists when the view
        // model opens.
        scene::SceneObject* view = Build(popup);
        popup->Open();
        view->GetComponent<Control>()->OpenAnimation();
        // Lets the opening animation finish, so callers read end positions rather than values from
        // the middle of the slide.
        harness_.Settle();
        return view;
    }
};

TEST_F(PopupControlsTest, OkCancelSheetSlidesByItsHeightAndClosesWithTheTappedButton) {
    auto picker = std::make_shared<TimePickerControlViewModel>(QTime(10, 0), 0, 23, 15);
    // The last argument is the height the sheet starts with, which the checks after the slide
    // expect as 320.
    auto sheet = std::make_shared<OkCancelPopupControlViewModel>(QStringLiteral("Flights.Filter.DatePopupTitle"),
                                                                 picker, ColorName::QuendraMain, ColorName::MainText,
                                                                 ColorName::MainText, 320.0f);
    // Declared before the subscriptions that capture it by reference, so it is destroyed after
    // them.
    std::vector<PopupResult> results;
    rx::CompositeDisposable subscriptions;
    sheet->ClosedWithResult().Subscribe(subscriptions, [&](const PopupResult& r) { results.push_back(r); });

    scene::SceneObject* view = Build(sheet);
    auto* control = view->GetComponent<OkCancelPopupControl>();
    scene::SceneObject* body = view->Find(QStringLiteral("Sheet"));
    // Only the control's animation is started here. Unlike Show, this test does not call Open() on
    // the view model, so the slide is checked by itself.
    control->OpenAnimation();
    harness_.Settle();
    EXPECT_DOUBLE_EQ(body->AnchoredPosition().y(), 0);
    EXPECT_DOUBLE_EQ(body->Size().y(), 320);
    // The view model was given a localization key as its title, so finding this text shows that
    // the key was resolved on the way to the screen.
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Choose a day")), nullptr);
    EXPECT_NE(body->GetComponentInChildren<TimePickerControl>(), nullptr);

    // The height is observed while the sheet is open: raising it from 320 to 400 resizes the body
    // without building the view again.
    sheet->PopupHeight.SetValue(400);
    harness_.Settle();
    EXPECT_DOUBLE_EQ(body->Size().y(), 400);

    // A result does not take the sheet off the screen by itself, so the second button can still be
    // tapped. Each tap adds one entry, which gives Cancel and then Ok in that order.
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Cancel")));
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Done")));
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Cancel, PopupResult::Ok}));
    control->CloseAnimation();
    harness_.Settle();
    // Open rests at 0 and closed rests one sheet height below. The distance is the current height,
    // so it is -400 here and not the -320 of the height at construction.
    EXPECT_DOUBLE_EQ(body->AnchoredPosition().y(), -400);
}

TEST_F(PopupControlsTest, ABlockingSnackbarTakesTheTapsBehindItUntilDismissed) {
    int tapsBehind = 0;
    // The object behind is created before the snackbar, fills its parent and counts the taps that
    // reach it.
    scene::SceneObject* behind = harness_.NewObject(QStringLiteral("Behind"));
    behind->FillParent();
    behind->AddComponent<widgets::Picture>()->SetSource(QStringLiteral("controls/pixel"));
    rx::CompositeDisposable subscriptions;
    behind->AddComponent<widgets::Button>()->Clicked().Subscribe(subscriptions, [&](const rx::Unit&) { ++tapsBehind; });

    auto snackbar = std::make_shared<SnackbarPopupVM>(QStringLiteral("Form.Error.Required"),
                                                      QStringLiteral("Generic.Button.Ok"), true);
    int closed = 0;
    snackbar->Closed().Subscribe(subscriptions, [&](const rx::Unit&) { ++closed; });
    scene::SceneObject* view = Show<SnackbarPopup>(snackbar);
    // The snackbar starts out blocking, so a tap aimed at the object behind it must leave the
    // count at 0.
    harness_.Tap(*behind);
    EXPECT_EQ(tapsBehind, 0);

    snackbar->IsInteractionBlocking.SetValue(false);
    // This tap is aimed at the blocker itself. With blocking switched off on the live view it must
    // pass through to the button behind, taking the count from 0 to 1.
    harness_.Tap(*view->Find(QStringLiteral("InteractionBlocker")));
    EXPECT_EQ(tapsBehind, 1);

    ASSERT_TRUE(harness_.TapText(QStringLiteral("OK")));
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupControlsTest, ContentPopupsHostTheirStackAndTheTextPopupClosesByItsButton) {
    auto content = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{});
    auto popup = std::make_shared<PopupVM>(content);
    std::vector<PopupResult> results;
    rx::CompositeDisposable subscriptions;
    popup->ClosedWithResult().Subscribe(subscriptions, [&](const PopupResult& r) { results.push_back(r); });
    // The callback ends up in a button inside the popup's own content. A strong capture would let
    // the popup keep itself alive, so the lambda holds a weak pointer and does nothing once the
    // popup is gone.
    const std::weak_ptr<PopupVM> weak = popup;
    // The button joins the stack after the popup was given it but before Show builds the view, so
    // this covers content that is filled in late.
    content->Children.Add(
        std::make_shared<ButtonControlViewModel>(HollowBlueButtonStyle(QStringLiteral("Generic.Button.Yes"), [weak] {
            if (const auto alive = weak.lock()) {
                alive->Accept();
            }
        })));
    Show<Popup>(popup);
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Yes")));
    // The button only calls Accept(); the popup turns that into the Ok result.
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Ok}));

    auto splash = std::make_shared<SplashPopupVM>(std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{}));
    splash->BackgroundColorName.SetValue(ColorName::BrightBlue);
    scene::SceneObject* splashView = Show<SplashPopup>(splash);
    EXPECT_DOUBLE_EQ(splashView->Find(QStringLiteral("Panel"))->AnchoredPosition().y(), 0);
    // The expected colour comes from the same palette lookup by name, so the check holds when the
    // palette's values change.
    EXPECT_EQ(splashView->Find(QStringLiteral("Panel"))->GetComponent<widgets::Picture>()->Color(),
              ColorDefinitions::Instance().GetColor(ColorName::BrightBlue));

    auto text = std::make_shared<TextPopupControlViewModel>();
    // Set before Show, so the text is in place when the view is built.
    text->Text = QStringLiteral("Security lanes open at 04:30.");
    int closed = 0;
    text->Closed().Subscribe(subscriptions, [&](const rx::Unit&) { ++closed; });
    scene::SceneObject* textView = Show<TextPopupControl>(text);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Security lanes open at 04:30.")), nullptr);
    EXPECT_DOUBLE_EQ(textView->GetComponent<TextPopupControl>()->BlurSize(), 350);
    // The close control is found by object name, and its tap arrives on the plain Closed stream,
    // which carries no result.
    harness_.Tap(*textView->Find(QStringLiteral("Close")));
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupControlsTest, ASplashPanelCentresItsPaddedColumnAndTheButtonRowStaysInside) {
    // Makes buttons that differ only in their text key. The tap callback is empty because this
    // test looks at layout alone.
    auto button = [](const QString& key) {
        auto vm = std::make_shared<ButtonControlViewModel>(key, [] {});
        vm->MinimumWidth.SetValue(100.0f);
        vm->FontSize().SetValue(12);
        vm->Margins().SetValue(QVector4D(36, 12, 36, 12));
        return vm;
    };
    // Two buttons at the minimum width of 100 with a gap of 24 need 224 across, and that row then
    // has to fit inside the padded column.
    StackLayoutStyle row;
    row.Orientation = StackLayoutOrientation::Horizontal;
    row.Spacing = 24;
    row.ForceControlChildWidth = true;
    row.ChildAlignment = Anchor::MiddleCenter;
    row.Children = {button(QStringLiteral("Survey.TargetGroupResearch.Yes")),
                    button(QStringLiteral("Survey.TargetGroupResearch.Later"))};
    auto title = std::make_shared<LabelControlViewModel>(QStringLiteral("Survey.TargetGroupResearch.Title"));
    title->FontSize().SetValue(22);
    StackLayoutStyle column;
    column.Spacing = 25;
    column.ChildAlignment = Anchor::UpperCenter;
    column.Padding = {24, 24, 32, 16};
    column.ForceControlChildHeight = true;
    // The row is nested as one child of the column, so its width and position depend on both
    // layouts.
    column.Children = {title, std::make_shared<StackLayoutViewModel>(row),
                       button(QStringLiteral("Survey.TargetGroupResearch.NotReally"))};
    scene::SceneObject* view =
        Show<SplashPopup>(std::make_shared<SplashPopupVM>(std::make_shared<StackLayoutViewModel>(column)));

    // World rectangles put the panel, the title and the buttons in one coordinate space, although
    // they have different parents.
    const scene::CanvasRect panel = view->Find(QStringLiteral("Panel"))->WorldRect();
    const scene::SceneObject* titleText = harness_.FindVisibleText(QStringLiteral("Help us make the app better"));
    ASSERT_NE(titleText, nullptr);
    const scene::CanvasRect label = titleText->WorldRect();
    // Half a unit of slack allows for rounding in the text measurement and layout.
    EXPECT_NEAR(label.Center().x(), panel.Center().x(), 0.5);
    for (const QString& text : {QStringLiteral("Yes"), QStringLiteral("Later"), QStringLiteral("Not really")}) {
        const scene::SceneObject* element = harness_.FindVisibleText(text);
        ASSERT_NE(element, nullptr) << text.toStdString();
        const scene::CanvasRect rect = element->Parent()->WorldRect();  // the whole button
        // The button has to stay 24 inside both panel edges. With a panel from 0 to 320, its left
        // edge may start at 24 at the earliest and its right edge may end at 296 at the latest.
        EXPECT_GE(rect.x, panel.x + 24) << text.toStdString();
        EXPECT_LE(rect.Right(), panel.Right() - 24) << text.toStdString();
    }
}

TEST_F(PopupControlsTest, APageStackPopupShowsOnePageAtATimeAndBackWalksBack) {
    using Pages = MultiPagePopupBaseVM<ICustomControlViewModel, PopupResult>;
    auto vm = std::make_shared<Pages>();
    std::vector<PopupResult> results;
    rx::CompositeDisposable subscriptions;
    vm->ClosedWithResult().Subscribe(subscriptions, [&](const PopupResult& r) { results.push_back(r); });
    scene::SceneObject* object = harness_.NewObject(QStringLiteral("PageStack"));
    object->FillParent();
    auto* view = new MultiPagePopupBase<ICustomControlViewModel, PopupResult>;
    // The component is attached to the object first and gets its view model afterwards. The test
    // keeps a plain pointer and never deletes it.
    object->AttachComponent(view);
    view->SetViewModel(vm);

    // Reads the view model from the page that is really on screen, not from the popup's own state.
    // With no child, or a child without a custom control, it gives null, so a comparison fails
    // instead of crashing.
    const auto shownPage = [&]() -> ViewModelPtr {
        scene::SceneObject* child = view->CurrentChild();
        ICustomControl* control = child ? FindCustomControl(*child) : nullptr;
        return control ? control->UntypedViewModel() : nullptr;
    };
    auto first = std::make_shared<LabelControlViewModel>(QStringLiteral("Generic.Button.Yes"));
    auto second = std::make_shared<LabelControlViewModel>(QStringLiteral("Generic.Button.No"));
    vm->Navigate(first);
    harness_.Settle();
    EXPECT_EQ(shownPage(), first);
    // QPointer turns null when the object is deleted, so the check further down can accept a page
    // that is already gone as well as one only marked as destroyed.
    QPointer<scene::SceneObject> firstObject = view->CurrentChild();
    vm->Navigate(second);
    harness_.Settle();
    EXPECT_EQ(shownPage(), second);
    EXPECT_TRUE(!firstObject || firstObject->IsDestroyed());  // one page at a time
    EXPECT_EQ(view->CurrentChild()->Parent(), object);

    // Two pages are stacked, so the first Back returns to the earlier page and reports nothing.
    vm->OnBackPressed();
    harness_.Settle();
    EXPECT_EQ(shownPage(), first);
    EXPECT_TRUE(results.empty());
    // With one page left, Back closes the popup with the default result. The result is there as
    // soon as the call returns, so no frames are run before the check.
    vm->OnBackPressed();
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Indeterminate}));
}

}  // namespace
}  // namespace varnholm
