/*
 * Shows the multiple choice popup in a scene and checks its layout, its texts and the results of
 * taps. Show performs the steps of opening and starts collecting results, after which tests tap
 * buttons by their text or change the view model and settle. View objects are found by paths such
 * as Panel/Title. A hidden title stays in the scene as an inactive object, so it can be looked up
 * in either state.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/popups/MultiChoicePopup.h"
#include "ui/popups/MultiChoicePopupVM.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class MultiChoicePopupViewTest : public testing::ControlKitFixture {
protected:
    /// Shows the popup as the host does: built, then opened.
    scene::SceneObject* Show(const std::shared_ptr<MultiChoicePopupVM>& popup) {
        scene::SceneObject* view = Build(popup);
        popup->Open();
        view->GetComponent<MultiChoicePopup>()->OpenAnimation();
        harness_.Settle();
        // Subscribed last, so results holds only what is sent after the popup has opened.
        results_ = popup->ClosedWithResult().Subscribe([this](const PopupResult& r) { results.push_back(r); });
        return view;
    }
    widgets::TextElement* Text(scene::SceneObject* view, QStringView path) {
        return view->Find(path)->GetComponent<widgets::TextElement>();
    }

    std::vector<PopupResult> results;
    // Declared after results, so it is destroyed first; the callback it belongs to writes into
    // that vector.
    rx::Disposable results_;
};

TEST_F(MultiChoicePopupViewTest, TappingTheButtonsClosesWithTheirResults) {
    // The delete confirmations: message, cancel, accept, and no title.
    auto popup =
        std::make_shared<MultiChoicePopupVM>(QStringLiteral("Generic.Button.Ok"), QStringLiteral("Generic.Button.No"),
                                             QStringLiteral("Generic.Button.Yes"), std::nullopt);
    // A literal message replaces the text of the key given to the constructor.
    popup->MessageText.SetValue(QStringLiteral("Delete this card?"));
    scene::SceneObject* view = Show(popup);
    EXPECT_EQ(Text(view, u"Panel/Message")->Text(), QStringLiteral("Delete this card?"));
    EXPECT_FALSE(view->Find(u"Panel/Title")->IsSelfActive());
    // The buttons keep to the right, inside the panel's padding, "Yes" last.
    const scene::CanvasRect panel = view->Find(u"Panel")->WorldRect();
    // The text's parent is measured because the button reaches beyond its text, and it is the
    // button's edge that must keep the padding.
    const scene::CanvasRect no = harness_.FindVisibleText(QStringLiteral("No"))->Parent()->WorldRect();
    const scene::CanvasRect yes = harness_.FindVisibleText(QStringLiteral("Yes"))->Parent()->WorldRect();
    // The padding is 24: with the panel's right edge at 350, the button should end at 326, give or
    // take 0.5.
    EXPECT_NEAR(yes.Right(), panel.Right() - 24, 0.5);
    EXPECT_LT(no.Right(), yes.x);
    EXPECT_GT(no.x, panel.x + 24);

    ASSERT_TRUE(harness_.TapText(QStringLiteral("No")));
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Yes")));
    EXPECT_EQ(results, (std::vector<PopupResult>{PopupResult::Cancel, PopupResult::Ok}));
}

TEST_F(MultiChoicePopupViewTest, TheTitleShowsOnlyWhenItHasText) {
    // Existing button keys serve as message and title, since their English texts, "Try again" and
    // "Back", can be checked.
    auto popup = std::make_shared<MultiChoicePopupVM>(QStringLiteral("Generic.Button.Retry"),
                                                      QStringLiteral("Generic.Button.Ok"),
                                                      QStringLiteral("Generic.Button.Back"));
    scene::SceneObject* view = Show(popup);
    EXPECT_TRUE(view->Find(u"Panel/Title")->IsSelfActive());
    EXPECT_EQ(Text(view, u"Panel/Title")->Text(), QStringLiteral("Back"));
    EXPECT_EQ(Text(view, u"Panel/Message")->Text(), QStringLiteral("Try again"));

    // The key would still give "Back", so the title disappearing shows that the blank literal is
    // the text being judged.
    popup->TitleText.SetValue(QStringLiteral("   "));  // a literal title wins over the key, even a blank one
    harness_.Settle();
    EXPECT_FALSE(view->Find(u"Panel/Title")->IsSelfActive());
    popup->TitleText.SetValue(QString::fromUtf8("Päivitys saatavilla"));
    harness_.Settle();
    EXPECT_TRUE(view->Find(u"Panel/Title")->IsSelfActive());
    EXPECT_EQ(Text(view, u"Panel/Title")->Text(), QString::fromUtf8("Päivitys saatavilla"));
}

TEST_F(MultiChoicePopupViewTest, ARowWithoutMinimumSizeGetsComfortableButtons) {
    auto popup =
        std::make_shared<MultiChoicePopupVM>(QStringLiteral("Generic.Button.Ok"), QStringLiteral("Generic.Button.No"),
                                             QStringLiteral("Generic.Button.Yes"), std::nullopt);
    // Makes sure that the view model starts without a minimum size; otherwise the check after Show
    // would prove nothing about the view.
    ASSERT_EQ(popup->ButtonsVm.Value()->MinimumSize.Value(), Size2D{});
    scene::SceneObject* view = Show(popup);
    // The default size is written back into the view model while the popup is shown, so other
    // readers of MinimumSize see it as well.
    EXPECT_EQ(popup->ButtonsVm.Value()->MinimumSize.Value(), MultiChoicePopupVM::DefaultButtonSize);
    scene::SceneObject* panel = view->Find(u"Panel");
    EXPECT_GT(panel->Size().y(), 100);
    EXPECT_LT(panel->Size().x(), 375);
}

TEST_F(MultiChoicePopupViewTest, BackDismissesUnlessForcedAndTheCloseAnimationEnds) {
    auto popup = std::make_shared<MultiChoicePopupVM>(
        IMultiChoicePopupStyle{.TitleText = QStringLiteral("Update"),
                               .MessageText = QStringLiteral("A new version is ready.")},
        false);
    scene::SceneObject* view = Show(popup);
    // The false passed to the constructor forbids dismissing, so back must send no result at all,
    // not even Indeterminate.
    popup->OnBackPressed();
    EXPECT_TRUE(results.empty());

    bool closed = false;
    // The flag is set only by the callback given to Then, so it proves that the closing animation
    // runs to its end within Settle.
    view->GetComponent<MultiChoicePopup>()->CloseAnimation()->Then([&] { closed = true; });
    harness_.Settle();
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace varnholm
