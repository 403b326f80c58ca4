#include "account/cards/AddCardPresenter.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

/// Runs the app until `done` holds: the web engine answers from its own processes, in real time,
/// while the app's clock moves on only a millisecond a look.
bool WaitForPage(AppDriver& app, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 45000) {
            return false;
        }
        app.Advance(1ms);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    app.Settle();
    return true;
}

/// The signed-in demo traveller on the home screen, which has set the add-card bookmark, then the
/// add-card screen with the hosted form loaded from the sandbox.
AddCardPresenter* OpenCardForm(AppDriver& app) {
    const WholeApp whole;
    EXPECT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(testing::LogInDemoTraveller(app, whole.sandbox.demoPassword.c_str()));
    ViewManager& navigation = app.GetApp().Navigation();
    navigation.SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, navigation.TopPresenterOnStack());
    auto* screen = navigation.AddContentPresenter<AddCardPresenter>(false);
    EXPECT_TRUE(screen);
    if (screen) {
        EXPECT_TRUE(WaitForPage(app, [screen] { return screen->WebViewLoaded(); }));
    }
    return screen;
}

/// Types into the real form's fields and presses one of its buttons, as a traveller would.
void FillAndPress(AddCardPresenter& screen, const char* number, const char* expiry, const char* button) {
    ASSERT_TRUE(screen.GetWebView());
    screen.GetWebView()->EvaluateJavaScript(
        QStringLiteral("document.getElementById('number').value = '%1';"
                       "document.getElementById('expiry').value = '%2';"
                       "document.getElementById('cvc').value = '123';"
                       "document.getElementById('name').value = 'Travel card';"
                       "document.querySelector('button[value=%3]').click();")
            .arg(QLatin1String(number), QLatin1String(expiry), QLatin1String(button)));
}

std::vector<sandbox::LoggedRequest> RequestsTo(const AppDriver& app, const std::string& method,
                                               const std::string& pathStart) {
    std::vector<sandbox::LoggedRequest> found;
    for (const sandbox::LoggedRequest& request : app.Requests()) {
        if (request.method == method && request.path.rfind(pathStart, 0) == 0) {
            found.push_back(request);
        }
    }
    return found;
}

TEST(CardFormJourney, ASavedCardEndsOnTheSuccessScreenAndBackAtTheBookmark) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    const auto asked = RequestsTo(app, "POST", "payment/AddCard");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].body.empty());

    FillAndPress(*screen, "4242 4242 4242 4242", "12/30", "add");
    ASSERT_TRUE(WaitForPage(app, [&] { return app.Shows("Card added"); }));
    EXPECT_FALSE(screen->CurrentFormUrl());
    const auto submitted = RequestsTo(app, "POST", "gateway/card-form/");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_NE(submitted[0].body.find("number=4242"), std::string::npos);
    EXPECT_EQ(app.Backend().Faults().size(), 0u);

    app.Advance(5s);
    EXPECT_FALSE(app.Shows("Card added"));
    EXPECT_NE(app.GetApp().Navigation().TopPresenterOnStack(), screen);
}

TEST(CardFormJourney, ADeclinedCardEndsOnTheFailureScreen) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    FillAndPress(*screen, "4000 0000 0000 0002", "12/30", "add");
    ASSERT_TRUE(WaitForPage(app, [&] { return app.Shows("Card not added"); }));
    EXPECT_FALSE(app.Shows("Card added"));
}

TEST(CardFormJourney, CancelGoesStraightBackWithoutAResultScreen) {
    AppDriver app(WholeApp{});
    AddCardPresenter* screen = OpenCardForm(app);
    ASSERT_TRUE(screen);
    FillAndPress(*screen, "", "", "cancel");
    ASSERT_TRUE(WaitForPage(app, [&] { return !screen->CurrentFormUrl(); }));
    app.Settle();
    EXPECT_FALSE(app.Shows("Card added"));
    EXPECT_FALSE(app.Shows("Card not added"));
    EXPECT_NE(app.GetApp().Navigation().TopPresenterOnStack(), screen);
}

TEST(CardFormJourney, AFormThatDoesNotLoadWithinAMinuteEndsOnTheTimeoutScreen) {
    AppDriver app(WholeApp{});
    const WholeApp whole;
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(testing::LogInDemoTraveller(app, whole.sandbox.demoPassword.c_str()));
    app.Backend().Inject({.method = "GET", .path = "gateway/card-form/*", .hold = true});
    ViewManager& navigation = app.GetApp().Navigation();
    navigation.SetBookmark(PresenterBookmark::ADD_CARD_BOOKMARK, navigation.TopPresenterOnStack());
    auto* screen = navigation.AddContentPresenter<AddCardPresenter>(false);
    ASSERT_TRUE(screen);
    // The engine asks for the form in its own time; the app's clock stays put meanwhile.
    ASSERT_TRUE(WaitForPage(app, [&] { return app.Backend().WaitUntilHeld(1, 0ms); }));
    app.Advance(61s);
    EXPECT_TRUE(app.Shows("The card form took too long to open. Please try again in a moment."));
    EXPECT_FALSE(screen->CurrentFormUrl());
    app.Backend().Release("*");
}

}  // namespace
}  // namespace varnholm
