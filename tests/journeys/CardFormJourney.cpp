/*
 * Takes the add-card screen, which shows a payment form hosted by the sandbox gateway in a web
 * view, through success, refusal, cancel, Back and timeout, and then does the same for an older
 * form page that offers a card. The flow returns to a navigation bookmark, so that is set before
 * the screen is added. Two kinds of time are at work: the web engine loads and posts in its own
 * time, so tests poll with RunUntil, while the app's clock is advanced by hand to end result
 * screens or reach the timeout.
 */
#include "account/cards/AddCardFormPageView.h"
#include "account/cards/AddCardPresenter.h"
#include "platform/rx/Return.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/TextElement.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/journeys/support/PaymentJourneys.h"
#include "tests/support/AppDriver.h"
#include "ui/forms/FormPresenter.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::FillCardForm;
using testing::RequestsStartingWith;
using testing::RunUntil;
using testing::WholeApp;

/// The signed-in demo traveller on the home screen, which has set the add-card bookmark, then the
/// add-card screen with the hosted form loaded from the sandbox.
AddCardPresenter* OpenCardForm(AppDriver& app) {
    // EXPECT is used here because ASSERT needs a function that returns void; the callers assert on
    // the returned pointer instead.
    EXPECT_TRUE(testing::LogInDemoTraveller(app));
    ViewManager& navigation = app.GetApp().Navigation();
    // The top presenter is read before the card screen is added; afterwards it would be the card
    // screen itself, and the flow would return to where it already is.
    navigation.SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, navigation.TopPresenterOnStack());
    auto* screen = navigation.AddContentPresenter<AddCardPresenter>(false);
    EXPECT_TRUE(screen);
    // The failed expectation above does not stop the function, and the wait would call through a
    // null pointer.
    if (screen) {
        EXPECT_TRUE(RunUntil(app, [screen] { return screen->WebViewLoaded(); }));
    }
    return screen;
}

TEST(CardFormJourney, ASavedCardEndsOnTheSuccessScreenAndBackAtTheBookmark) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    const auto asked = RequestsStartingWith(app, "POST", "payment/AddCard");
    ASSERT_EQ(asked.size(), 1u);
    // The app's own request holds no card data; the number turns up in the form's post to the
    // gateway, checked further down.
    EXPECT_TRUE(asked[0].body.empty());

    FillCardForm(*screen, "4242 4242 4242 4242", "12/30", "Travel card", "add");
    ASSERT_TRUE(RunUntil(app, [&] { return app.Shows("Card added"); }));
    // The screen gives up its form address once the result is in; other tests here wait for that
    // as the sign that the form has ended.
    EXPECT_FALSE(screen->CurrentFormUrl());
    const auto submitted = RequestsStartingWith(app, "POST", "gateway/card-form/");
    ASSERT_EQ(submitted.size(), 1u);
    // Only the first group of digits is compared, so it does not matter how the blanks between the
    // groups are encoded.
    EXPECT_NE(submitted[0].body.find("number=4242"), std::string::npos);
    EXPECT_EQ(app.Backend().Faults().size(), 0u);

    // Five seconds on the app's clock outlast the success screen, after which navigation has to
    // have left the card screen.
    app.Advance(5s);
    EXPECT_FALSE(app.Shows("Card added"));
    EXPECT_NE(app.GetApp().Navigation().TopPresenterOnStack(), screen);
}

TEST(CardFormJourney, ADeclinedCardEndsOnTheFailureScreen) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    // The number is the only difference from the saved card above, so it alone brings about the
    // refusal.
    FillCardForm(*screen, "4000 0000 0000 0002", "12/30", "Travel card", "add");
    ASSERT_TRUE(RunUntil(app, [&] { return app.Shows("Card not added"); }));
    EXPECT_FALSE(app.Shows("Card added"));
}

TEST(CardFormJourney, CancelGoesStraightBackWithoutAResultScreen) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    FillCardForm(*screen, "", "", "", "cancel");
    // Cancelling brings no result screen to wait for, so the cleared form address marks the end.
    ASSERT_TRUE(RunUntil(app, [&] { return !screen->CurrentFormUrl(); }));
    app.Settle();
    EXPECT_FALSE(app.Shows("Card added"));
    EXPECT_FALSE(app.Shows("Card not added"));
    EXPECT_NE(app.GetApp().Navigation().TopPresenterOnStack(), screen);
}

// The presenter outlives Back, and the second visit shows the same one again; that is why the
// first pointer is used throughout. What the first visit left behind must not end the second visit
// twice or reuse its form.
TEST(CardFormJourney, BackHidesTheFormAndASecondVisitEndsOnceWithAFreshForm) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    const QString firstForm = screen->CurrentFormUrl().value_or(QString());
    app.Back();
    app.Settle();
    EXPECT_FALSE(screen->CurrentFormUrl());
    ASSERT_TRUE(screen->GetWebView());
    EXPECT_FALSE(screen->GetWebView()->IsVisible());

    // The presenter on top after Back is kept, both to bookmark it for the second visit and to
    // compare it with where the flow ends.
    ViewManager& navigation = app.GetApp().Navigation();
    IPresenter* bookmarked = navigation.TopPresenterOnStack();
    navigation.SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, bookmarked);
    navigation.AddContentPresenter<AddCardPresenter>(false);
    ASSERT_TRUE(RunUntil(app, [screen] { return screen->WebViewLoaded(); }));
    EXPECT_NE(screen->CurrentFormUrl().value_or(QString()), firstForm);
    // One request for each visit: the second form is asked for anew and has its own address.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "payment/AddCard").size(), 2u);
    FillCardForm(*screen, "4242 4242 4242 4242", "12/30", "Second card", "add");
    ASSERT_TRUE(RunUntil(app, [&] { return app.Shows("Card added"); }));
    app.Advance(5s);
    app.Settle();
    EXPECT_FALSE(app.Shows("Card added"));
    EXPECT_EQ(navigation.TopPresenterOnStack(), bookmarked);
    // Two forms were opened but one was sent, since the first was left with Back.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "gateway/card-form/").size(), 1u);
}

TEST(CardFormJourney, AFormThatDoesNotLoadWithinAMinuteEndsOnTheTimeoutScreen) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    // Injected before the screen is added, so that the form's very first load is already held.
    app.Backend().Inject({.method = "GET", .path = "gateway/card-form/*", .hold = true});
    ViewManager& navigation = app.GetApp().Navigation();
    navigation.SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, navigation.TopPresenterOnStack());
    auto* screen = navigation.AddContentPresenter<AddCardPresenter>(false);
    ASSERT_TRUE(screen);
    // The engine asks for the form in its own time; the app's clock stays put meanwhile.
    ASSERT_TRUE(RunUntil(app, [&] { return app.Backend().WaitUntilHeld(1, 0ms); }));
    // One second past the minute. The clock moves only after the load is known to be held, so the
    // timeout runs out with the form still pending.
    app.Advance(61s);
    EXPECT_TRUE(app.Shows("The card form took too long to open. Please try again in a moment."));
    EXPECT_FALSE(screen->CurrentFormUrl());
    // Lets the held request go before the app and its sandbox are torn down.
    app.Backend().Release("*");
}

/// A form that offers a card on its first page and ends on a second; it never submits.
class CardOfferForm : public FormPresenter {
protected:
    void SuccessPresenterCallback() override {}
    void FailPresenterCallback() override {}
    // An observable that neither emits nor ends gives no result, so the two empty callbacks above
    // have nothing to react to.
    rx::Observable<bool> SubmitAction(const QVariantMap&) override { return rx::Never<bool>(); }
    QString AnalyticsBaseName() const override { return QStringLiteral("Card offer"); }
};

// The parent is set before FillParent, which needs one to take its size from.
scene::SceneObject* NewObject(const QString& name, scene::SceneObject* parent) {
    auto* object = new scene::SceneObject;
    object->SetName(name);
    object->SetParent(parent);
    object->FillParent();
    return object;
}

/// The card offer page from its template and a last page, in a form over the home screen.
CardOfferForm* OpenCardOffer(AppDriver& app) {
    scene::Scene& scene = app.GetApp().GetScene();
    scene::SceneObject* root = NewObject(QStringLiteral("CardOfferForm"), scene.Root());
    scene::SceneObject* pages = NewObject(QStringLiteral("Pages"), root);
    // The order under the container is the page order: the card offer becomes page 0 and LastPage
    // page 1, which the test relies on with front() and CurrentPageIndex.
    scene.GetTemplates().Instantiate(QStringLiteral("controls/AddCardFormPageView"), pages);
    scene::SceneObject* last = NewObject(QStringLiteral("LastPage"), pages);
    last->AddComponent<widgets::TextElement>()->SetText(QStringLiteral("All set"));
    // A plain page view is what makes this object count as a page of the form.
    last->AttachComponent(new FormPageView);
    auto* form = new CardOfferForm;
    // Set before the form is attached and put on the navigation stack, so that it knows its pages
    // by the time it is shown.
    form->setProperty("pageContainer", QVariant::fromValue(pages));
    root->AttachComponent(form);
    app.GetApp().Navigation().AddTopPresenter(form, false);
    app.Advance(1s);
    app.Settle();
    return form;
}

TEST(CardFormJourney, TheOlderCardOfferPageOpensTheHostedFormOnYesAndMovesOnOnNo) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    CardOfferForm* form = OpenCardOffer(app);
    auto* page = dynamic_cast<AddCardFormPageView*>(form->FormPageViews().front());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(app.Shows("Add a payment card?"));

    ASSERT_TRUE(app.TapText("Not now"));
    app.Settle();
    EXPECT_EQ(form->CurrentPageIndex(), 1);
    EXPECT_TRUE(app.Shows("All set"));
    EXPECT_TRUE(RequestsStartingWith(app, "POST", "payment/AddCard").empty());
    EXPECT_FALSE(page->AddCard());

    // True means that the form took the Back itself, here by going from page 1 to page 0, so
    // navigation does not close it.
    EXPECT_TRUE(form->OverrideBack(false));
    app.Settle();
    ASSERT_TRUE(app.TapText("Add a card"));
    EXPECT_TRUE(page->AddCard());
    // The web view may not exist right after the tap, so the pointer is checked before its
    // visibility on each poll.
    ASSERT_TRUE(RunUntil(app, [page] { return page->GetWebView() && page->GetWebView()->IsVisible(); }));
    // The count was zero after the refusal, so this one request comes from the yes.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "payment/AddCard").size(), 1u);
    EXPECT_EQ(RequestsStartingWith(app, "GET", "gateway/card-form/").size(), 1u);
    EXPECT_TRUE(page->Validate(true));  // a card is a choice: the page never stops the form
    EXPECT_EQ(app.Backend().Faults().size(), 0u);
}

}  // namespace
}  // namespace varnholm
