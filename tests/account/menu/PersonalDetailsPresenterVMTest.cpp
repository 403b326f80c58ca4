/*
 * Tests the personal details page and the account menu on a fake session and backend. The details
 * page is filled from the session's profile, starts read-only and uses one button first to enter
 * edit mode and then to save. A save sends all details with the current password, and the profile
 * takes the new values only when the reply's status counts as success. The menu test checks the
 * rows in order and what three of them trigger.
 */
#include "account/menu/MyAccountPresenterVM.h"
#include "account/menu/PersonalDetailsPresenterVM.h"
#include "tests/account/AccountFakes.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ButtonListItemVM.h"

namespace varnholm::test {
namespace {

class PersonalDetailsPresenterVMTest : public AccountFixture {
protected:
    // Runs before a test builds its presenter, so the fields have a profile to show. Tests that
    // need another state change session_ first and build the presenter afterwards.
    PersonalDetailsPresenterVMTest() { session_.profile = MakeProfile(); }
};

TEST_F(PersonalDetailsPresenterVMTest, ShowsTheProfileReadOnlyAndEditModeUnlocksAllButTheEmail) {
    PersonalDetailsPresenterVM details(context_);
    EXPECT_EQ(details.firstNamesVm->Text.Value(), QStringLiteral("Aino Maria"));
    EXPECT_EQ(details.emailVm->Text.Value(), QStringLiteral("aino@example.com"));
    // The profile has no licence plate, so an empty text is a valid value here and not a sign of a
    // missing profile.
    EXPECT_TRUE(details.licencePlateVm->Text.Value().isEmpty());
    EXPECT_FALSE(details.currentPasswordVm->IsVisible().Value());
    for (const auto& field :
         {details.firstNamesVm, details.lastNameVm, details.phoneNumberVm, details.licencePlateVm, details.emailVm}) {
        EXPECT_TRUE(field->IsReadOnly.Value());
    }
    details.EditButtonVM->OnClickAction();
    EXPECT_TRUE(details.IsEditing());
    for (const auto& field :
         {details.firstNamesVm, details.lastNameVm, details.phoneNumberVm, details.licencePlateVm}) {
        EXPECT_FALSE(field->IsReadOnly.Value());
    }
    // The e-mail address is left out of the loop above because it stays locked even in edit mode.
    EXPECT_TRUE(details.emailVm->IsReadOnly.Value());
    EXPECT_TRUE(details.currentPasswordVm->IsVisible().Value());
    EXPECT_TRUE(details.currentPasswordInstructionsVm->IsVisible().Value());
    EXPECT_EQ(details.EditButtonVM->TextKey().Value(), QStringLiteral("MyAccount.PersonalDetails.SaveChanges"));
    // The button now saves, and it is enabled only while the current password is not empty. One
    // character is enough and clearing the field disables it again; whether the password is right
    // is for the backend to say.
    EXPECT_FALSE(details.EditButtonVM->IsEnabled.Value());
    details.currentPasswordVm->Text.SetValue(QStringLiteral("S"));
    EXPECT_TRUE(details.EditButtonVM->IsEnabled.Value());
    details.currentPasswordVm->Text.SetValue(QString());
    EXPECT_FALSE(details.EditButtonVM->IsEnabled.Value());
}

TEST_F(PersonalDetailsPresenterVMTest, SavesTheTypedDetailsAndTakesThemIntoTheProfileOnlyOnSuccess) {
    for (const int status : {200, 204, 304, 400, 500}) {
        SCOPED_TRACE(status);
        // Restored in each round, because a successful save changes the last name and the next
        // round would otherwise start from "Korhonen".
        session_.profile = MakeProfile();
        LogCapture logs;
        PersonalDetailsPresenterVM details(context_);
        details.SwitchToEditMode();
        details.phoneNumberVm->Text.SetValue(QStringLiteral("not a phone"));  // validity only colours the field
        details.lastNameVm->Text.SetValue(QStringLiteral("Korhonen"));
        details.currentPasswordVm->Text.SetValue(QStringLiteral("Secret#123"));
        details.EditButtonVM->OnClickAction();
        // back() is the request of this round, as the list grows over the five rounds.
        const UpdateUserAccountRequest& sent = backend_.updateAccount.requests.back();
        EXPECT_EQ(backend_.updateAccount.tokens.back(), QStringLiteral("access-1"));
        EXPECT_EQ(sent.UserId, 42);
        // The locked address is sent too, so the request carries the complete details and not just
        // the changed ones.
        EXPECT_EQ(sent.Email, QStringLiteral("aino@example.com"));
        EXPECT_EQ(sent.LastName, QStringLiteral("Korhonen"));
        EXPECT_EQ(sent.PhoneNumber, QStringLiteral("not a phone"));
        EXPECT_TRUE(sent.VehicleLicensePlateNumber.isEmpty());
        EXPECT_EQ(sent.Password, QStringLiteral("Secret#123"));
        backend_.updateAccount.Answer(Status(status));
        // Anything below 300 passes, and 304 is let through as an exception: 200, 204 and 304
        // succeed, 400 and 500 fail.
        const bool success = status < 300 || status == 304;
        // A failed save leaves the profile at "Virtanen", so the app does not show a name that the
        // backend refused.
        EXPECT_EQ(session_.profile->LastName, success ? QStringLiteral("Korhonen") : QStringLiteral("Virtanen"));
        EXPECT_EQ(logs.Matching(QStringLiteral("update failed with status code: ") + QString::number(status)).size(),
                  success ? 0 : 1);
        EXPECT_FALSE(logs.All().contains(QStringLiteral("Secret#123")));
        // Holds for both results: the page does not leave edit mode by itself after a save.
        EXPECT_TRUE(details.IsEditing());
    }
}

TEST_F(PersonalDetailsPresenterVMTest, WithoutAProfileOrLoginNothingIsSent) {
    session_.profile.reset();
    PersonalDetailsPresenterVM empty(context_);
    EXPECT_TRUE(empty.firstNamesVm->Text.Value().isEmpty());
    empty.SwitchToEditMode();
    empty.currentPasswordVm->Text.SetValue(QStringLiteral("x"));
    // Calls Save() directly, past the button, so the guard against a missing profile is tested in
    // the method itself.
    empty.Save();
    EXPECT_TRUE(backend_.updateAccount.requests.empty());

    session_.profile = MakeProfile();
    // Here the profile exists but the session gives no access, which is the second reason for
    // sending nothing. The typed name must then stay out of the profile as well.
    session_.accessFails = true;
    PersonalDetailsPresenterVM details(context_);
    details.SwitchToEditMode();
    details.currentPasswordVm->Text.SetValue(QStringLiteral("x"));
    details.lastNameVm->Text.SetValue(QStringLiteral("Korhonen"));
    details.Save();
    EXPECT_TRUE(backend_.updateAccount.requests.empty());
    EXPECT_EQ(session_.profile->LastName, QStringLiteral("Virtanen"));
}

TEST_F(PersonalDetailsPresenterVMTest, TheMenuHasItsSixRowsAndLogsOut) {
    MyAccountPresenterVM menu(context_);
    // Pairs each row's text key with whether it shows an arrow. Order matters, and only the
    // log-out row has no arrow.
    const std::vector<std::pair<QString, bool>> expected{
        {QStringLiteral("MyAccount.PersonalDetails"), true}, {QStringLiteral("MyAccount.OrdersAndVouchers"), true},
        {QStringLiteral("MyAccount.CreditCards"), true},     {QStringLiteral("MyAccount.ChangePassword"), true},
        {QStringLiteral("MyAccount.AddPromocode"), true},    {QStringLiteral("MyProfile.LogOut"), false},
    };
    // Stops the test on a wrong count, since the loop and the clicks below address the rows by
    // index.
    ASSERT_EQ(menu.StackLayoutVM->Children.Count(), expected.size());
    std::vector<std::shared_ptr<ButtonListItemVM>> rows;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        rows.push_back(std::dynamic_pointer_cast<ButtonListItemVM>(menu.StackLayoutVM->Children[i]));
        // The cast gives null if a child is not a button row; the assertion stops the test before
        // the pointer is used.
        ASSERT_TRUE(rows.back());
        EXPECT_EQ(rows.back()->TextKey().Value(), expected[i].first);
        EXPECT_EQ(rows.back()->ShowArrow().Value(), expected[i].second);
    }
    // Index 1 is the orders row and index 2 the cards row; each must call its own callback once.
    // Index 5 is the log-out row, clicked last because it ends the session.
    rows[1]->OnClick();
    rows[2]->OnClick();
    EXPECT_EQ(receiptsOpened_, 1);
    EXPECT_EQ(cardsOpened_, 1);
    rows[5]->OnClick();
    EXPECT_EQ(session_.logouts, 1);
    EXPECT_FALSE(session_.IsLoggedIn());
}

}  // namespace
}  // namespace varnholm::test
