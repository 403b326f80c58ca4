/*
 * Checks when the survey invitation appears and what each way of leaving it records. Published
 * events reach the survey through the shared event broker; arriving home either uses up a waiting
 * trigger at once or starts a timed check on the manual clock. Popups are collected instead of
 * displayed, and the tests press their buttons directly. The answers end up in the in-memory
 * preferences, which decide whether a later check may invite again.
 */
#include "platform/time/Clock.h"
#include "shell/util/EventBroker.h"
#include "shell/util/ManagerRegistry.h"
#include "travel/common/TravelServices.h"
#include "travel/survey/TargetGroupResearchSurvey.h"
#include "ui/controls/ButtonControlViewModel.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

/// The user file's survey values in memory.
class MemoryPreferences : public ITravelPreferences {
public:
    // The survey tests need no application flags, so reading gives no value and writing does
    // nothing.
    std::optional<bool> ApplicationFlag(const QString&) const override { return std::nullopt; }
    void SetApplicationFlag(const QString&, bool) override {}
    bool NeverShowTargetGroupResearchSurvey() const override { return never; }
    void SetNeverShowTargetGroupResearchSurvey(bool value) override { never = value; }
    std::optional<QDateTime> LastShowTargetGroupResearchSurvey() const override { return last; }
    void SetLastShowTargetGroupResearchSurvey(const QDateTime& when) override { last = when; }

    bool never = false;
    // Empty until a time is stored, which stands for no earlier postponement.
    std::optional<QDateTime> last;
};

class TargetGroupResearchSurveyTest : public ::testing::Test {
protected:
    // The tests bear out the units: a pause of 60 minutes after Later, and a check 10 seconds
    // after reaching home.
    TargetGroupResearchSurveyTest() { survey.Initialize(60, 10); }

    void Publish(EventPointer event) { EventBroker::Instance()->Publish(std::move(event)); }
    void ReachHome() { Publish(std::make_shared<UserIsOnHomeScreenEvent>()); }
    /// The stack's last child is the Not-really button; the row before it holds Yes and Later.
    std::shared_ptr<ButtonControlViewModel> Button(int which) {
        const auto& children = shown.back()->Content.Value()->Children;
        if (which == 2) {
            return std::dynamic_pointer_cast<ButtonControlViewModel>(children[3]);
        }
        const auto row = std::dynamic_pointer_cast<StackLayoutViewModel>(children[2]);
        return std::dynamic_pointer_cast<ButtonControlViewModel>(row->Children[std::size_t(which)]);
    }

    ManualClock clock;
    ManagerRegistry registry{clock};
    MemoryPreferences preferences;
    std::vector<std::shared_ptr<SplashPopupVM>> shown;
    QList<QUrl> opened;
    // Declared last because it is given the clock, the preferences and lambdas that use the lists
    // above; it is therefore also destroyed first.
    TargetGroupResearchSurvey survey{
        {clock, preferences, [this](std::shared_ptr<SplashPopupVM> popup) { shown.push_back(popup); },
         [](const QString& key) {
             // Only the address has a text of its own; any other key comes back as itself.
             return key == "Survey.TargetGroupResearch.Url" ? QString("https://survey.example/") : key;
         },
         [this](const QUrl& url) { opened << url; }}};
};

TEST_F(TargetGroupResearchSurveyTest, ASearchThenHomeInvitesAtOnceAndNeverTwiceWhileOpen) {
    Publish(std::make_shared<UserSearchesFlightsEvent>());
    EXPECT_TRUE(survey.Trigger());
    ReachHome();
    ASSERT_EQ(shown.size(), 1u);
    // Showing the invitation uses up the trigger.
    EXPECT_FALSE(survey.Trigger());
    EXPECT_EQ(shown.back()->BackgroundColorName.Value(), ColorName::BrightBlue);
    // The general check comes while the invitation is still open: no second one.
    clock.Advance(10s);
    EXPECT_EQ(shown.size(), 1u);
    // Dismissed with Back, nothing is recorded and the next check may invite again.
    shown.back()->OnBackPressed();
    EXPECT_FALSE(survey.IsOpen());
    ReachHome();
    // No trigger is waiting now, so this invitation comes from the 10-second check.
    clock.Advance(10s);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(preferences.never);
}

TEST_F(TargetGroupResearchSurveyTest, LaterPausesAndYesOrNotReallyEndTheInvitations) {
    ReachHome();
    clock.Advance(9s);
    EXPECT_TRUE(shown.empty());
    clock.Advance(1s);
    ASSERT_EQ(shown.size(), 1u);

    Button(1)->OnClickAction();  // Later
    // The manual clock stands still between calls to Advance, so the stored time can be compared
    // exactly.
    EXPECT_EQ(preferences.last, clock.UtcNow());
    EXPECT_FALSE(survey.IsOpen());
    Publish(std::make_shared<UserOpensAReceiptEvent>());
    ReachHome();
    clock.Advance(59min);
    // The check after this runs 59 minutes and 10 seconds after Later, still within the pause. The
    // two minutes added next make it 61 minutes and 10 seconds.
    ReachHome();
    clock.Advance(10s);
    EXPECT_EQ(shown.size(), 1u);
    // Past the pause, the waiting receipt trigger invites as soon as the traveller is home again.
    clock.Advance(2min);
    ReachHome();
    ASSERT_EQ(shown.size(), 2u);

    Button(0)->OnClickAction();  // Yes
    EXPECT_TRUE(preferences.never);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://survey.example/")});
    // Neither a new trigger nor an hour of timed checks brings the popup back once never is set.
    Publish(std::make_shared<UserAddsOrRemovesAFlightEvent>());
    ReachHome();
    clock.Advance(1h);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TargetGroupResearchSurveyTest, NotReallyIsRememberedAndThePopupHasItsFourParts) {
    ReachHome();
    clock.Advance(10s);
    ASSERT_EQ(shown.size(), 1u);
    const auto& children = shown.back()->Content.Value()->Children;
    ASSERT_EQ(children.Count(), 4u);
    EXPECT_EQ(shown.back()->Content.Value()->Spacing.Value(), 25);
    EXPECT_EQ(Button(0)->TextKey().Value(), "Survey.TargetGroupResearch.Yes");
    EXPECT_EQ(Button(1)->MinimumWidth.Value(), 100.0f);
    EXPECT_EQ(Button(2)->TextKey().Value(), "Survey.TargetGroupResearch.NotReally");
    EXPECT_FALSE(Button(2)->MinimumWidth.Value().has_value());
    Button(2)->OnClickAction();
    EXPECT_TRUE(preferences.never);
    // Not really ends the invitations just as Yes does, but opens no page.
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
}  // namespace varnholm
