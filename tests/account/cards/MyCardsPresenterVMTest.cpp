/*
 * Drives the saved-cards screen through a payment environment made of lambdas that record their
 * calls. Reads of the cards wait in subjects until the test answers them, while delete, default
 * and rename calls reply without waiting, with the status held in answerStatus. A test opens the
 * screen in a mode, answers the read, acts on a row or the footer button, and then compares the
 * recorded calls, submit events and handed-back rows.
 */
#include "account/cards/MyCardsPresenterVM.h"

#include "platform/rx/Return.h"
#include "platform/rx/Subject.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/account/AccountTestItems.h"
#include "tests/ui/support/ControlKitFixture.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using Mode = MyCardsPresenterVM::MyCardsMode;

// Type, number and expiry are the same for all cards made here, so tests tell rows apart by token
// id and name.
std::shared_ptr<PaymentCard> Card(int tokenId, const char* name, bool isDefault = false) {
    auto card = std::make_shared<PaymentCard>();
    card->TokenId = tokenId;
    card->CardName = QString::fromUtf8(name);
    card->Type = QStringLiteral("Visa");
    card->Pan = QStringLiteral("1111");
    card->ExpireMonth = QStringLiteral("07");
    card->ExpireYear = QStringLiteral("2027");
    card->IsDefault = isDefault;
    return card;
}

net::HttpResponse Status(int status) {
    net::HttpResponse response;
    response.statusCode = status;
    response.statusMessage = status == 200 ? QStringLiteral("OK") : QStringLiteral("Bad Request");
    return response;
}

class MyCardsPresenterVMTest : public ::testing::Test {
protected:
    // Comes first because registry is built from it.
    ManualClock clock{test::Utc(1, 8)};
    ManagerRegistry registry{clock};
    testing::AppTexts texts;
    /// Each read of the cards answers when the test says so.
    std::vector<std::shared_ptr<rx::Subject<PaymentEnvironment::Cards>>> reads;
    int cacheClears = 0;
    // Read at the moment of a call, so a test can change it between two actions on the same
    // screen.
    int answerStatus = 200;
    std::vector<std::vector<PaymentCardChangeNameRequest>> renames;
    std::vector<int> deleted;
    std::vector<int> defaults;
    std::vector<QString> events;
    std::vector<std::shared_ptr<PaymentCardControlVM>> handedBack;
    int backs = 0;
    // The answer that ConfirmDelete gives at once, in place of a dialog.
    bool confirm = true;
    std::shared_ptr<MyCardsPresenterVM> screen;
    // Holds the event subscriptions. Being declared last, it is destroyed before screen and before
    // the events list they write to.
    rx::CompositeDisposable watches;

    // The screen is built later, in Open, so the texts are registered by then.
    MyCardsPresenterVMTest() { registry.Place(std::make_shared<LocalizationManager>(texts)); }

    // May be called twice in one test. It replaces screen but keeps the reads, counters and lists,
    // so what is expected after a second Open includes what the first one left there. previous is
    // the token id of the card chosen before the screen opened.
    void Open(Mode mode, std::optional<int> previous = std::nullopt) {
        PaymentEnvironment environment;
        environment.cards = [this] {
            // A subject of its own for each read lets a test answer an older read after a newer
            // one.
            reads.push_back(std::make_shared<rx::Subject<PaymentEnvironment::Cards>>());
            return reads.back()->AsObservable();
        };
        environment.clearCardsCache = [this] { ++cacheClears; };
        environment.accessToken = [] { return rx::Return(QStringLiteral("token")); };
        environment.deleteCard = [this](const QString&, int id) {
            deleted.push_back(id);
            return rx::Return(Status(answerStatus));
        };
        environment.setDefaultCard = [this](const QString&, int id) {
            defaults.push_back(id);
            return rx::Return(Status(answerStatus));
        };
        environment.setCardNames = [this](const QString&, const std::vector<PaymentCardChangeNameRequest>& names) {
            renames.push_back(names);
            return rx::Return(Status(answerStatus));
        };
        screen = std::make_shared<MyCardsPresenterVM>(environment, mode, previous);
        screen->GoBack = [this](std::shared_ptr<PaymentCardControlVM> row) {
            ++backs;
            handedBack.push_back(std::move(row));
        };
        screen->ConfirmDelete = [this](std::function<void(bool)> answer) { answer(confirm); };
        // The three signals go into one list, so a test checks their order as well as their
        // number.
        screen->SubmitStarted().Subscribe(watches, [this](const rx::Unit&) { events.push_back("started"); });
        screen->SubmitSucceeded().Subscribe(watches, [this](const rx::Unit&) { events.push_back("succeeded"); });
        screen->SubmitFailed().Subscribe(watches, [this](const rx::Unit&) { events.push_back("failed"); });
    }

    void Answer(PaymentEnvironment::Cards cards) {
        // A failed assertion here leaves Answer only; the calling test goes on.
        ASSERT_FALSE(reads.empty());
        // Goes to the latest read. An earlier one can be answered only through a pointer saved
        // beforehand.
        reads.back()->OnNext(std::move(cards));
        reads.back()->OnCompleted();
    }
};

TEST_F(MyCardsPresenterVMTest, BackFromCheckoutHandsBackTheShownCardOnlyWhileItStillExists) {
    Open(Mode::SelectCard, 4102);
    EXPECT_EQ(screen->LoadingControl()->LoadingState.Value(), ProgressLoadingState::Loading);
    Answer({Card(4101, "Work"), Card(4102, "Home")});
    EXPECT_EQ(screen->LoadingControl()->LoadingState.Value(), ProgressLoadingState::Idle);
    screen->CloseWithoutResult();
    ASSERT_EQ(handedBack.size(), 1u);
    ASSERT_TRUE(handedBack[0]);
    EXPECT_EQ(handedBack[0]->TokenId.Value(), 4102);

    // The card went elsewhere; the list read afresh no longer holds it, and an empty list holds nothing.
    screen->UpdateCardList();
    Answer({Card(4101, "Work")});
    // Card 4102 was chosen on opening but is not in the new list, so closing hands back null and
    // not the old row.
    screen->CloseWithoutResult();
    EXPECT_FALSE(handedBack[1]);
    screen->UpdateCardList();
    Answer({});
    EXPECT_TRUE(screen->Rows().Rows().empty());
    EXPECT_FALSE(screen->FooterButtonVM->IsVisible().Value());
    screen->CloseWithoutResult();
    EXPECT_FALSE(handedBack[2]);
}

TEST_F(MyCardsPresenterVMTest, TapsPickACardOnlyInTheSelectMode) {
    Open(Mode::AdministrateCards);
    Answer({Card(4101, "Work")});
    screen->CardClicked(screen->Rows().Rows()[0]);
    EXPECT_EQ(backs, 0);

    // The first screen handed nothing back, so the list below holds just the row from this one.
    Open(Mode::SelectCard);
    Answer({Card(4101, "Work")});
    screen->CardClicked(screen->Rows().Rows()[0]);
    ASSERT_EQ(handedBack.size(), 1u);
    // Compares pointers: the row handed back is the very object in the list.
    EXPECT_EQ(handedBack[0], screen->Rows().Rows()[0]);
}

TEST_F(MyCardsPresenterVMTest, DoneSendsEveryRenameInOneRequestOrNothingWithoutChanges) {
    Open(Mode::AdministrateCards);
    Answer({Card(4101, "Work"), Card(4102, "Home"), Card(4103, "Travel")});
    // The same button starts and ends editing, so clicks on it alternate between the two.
    screen->FooterButtonVM->OnClickAction();  // Edit
    EXPECT_TRUE(screen->IsEditMode().Value());
    EXPECT_EQ(screen->Rows().Rows()[0]->EditState.Value(), PaymentCardControlEditState::Enabled);
    screen->FooterButtonVM->OnClickAction();  // Done, nothing changed
    EXPECT_TRUE(renames.empty());
    EXPECT_FALSE(screen->IsEditMode().Value());
    EXPECT_TRUE(events.empty());

    screen->FooterButtonVM->OnClickAction();
    // Rows are opened and renamed from the last to the first, yet the request lists 4101 before
    // 4103: row order decides. Card 4102 is not touched and stays out of the request.
    for (int i : {2, 0}) {
        screen->Rows().Rows()[std::size_t(i)]->EnterEditMode();
    }
    screen->Rows().Rows()[2]->EditNameVM.Value()->Text.SetValue(QStringLiteral("Holidays"));
    screen->Rows().Rows()[0]->EditNameVM.Value()->Text.SetValue(QStringLiteral("Office"));
    screen->FooterButtonVM->OnClickAction();
    ASSERT_EQ(renames.size(), 1u);
    ASSERT_EQ(renames[0].size(), 2u);
    EXPECT_EQ(renames[0][0].TokenId, 4101);
    EXPECT_EQ(renames[0][0].CardName, QStringLiteral("Office"));
    EXPECT_EQ(renames[0][1].TokenId, 4103);
    EXPECT_EQ(events, (std::vector<QString>{"started", "succeeded"}));
    // One successful request empties the cache once, although it carried two names.
    EXPECT_EQ(cacheClears, 1);
}

TEST_F(MyCardsPresenterVMTest, DeletingAsksFirstAndAfterSuccessReadsTheCardsAfresh) {
    Open(Mode::AdministrateCards);
    Answer({Card(4101, "Work"), Card(4102, "Home")});
    confirm = false;
    // Takes a row index, not a token id: index 1 is card 4102.
    screen->DeleteCard(1);
    EXPECT_TRUE(deleted.empty());
    EXPECT_TRUE(events.empty());

    confirm = true;
    // Counted before the delete, because its success has to start exactly one more read.
    const std::size_t readsBefore = reads.size();
    screen->DeleteCard(1);
    EXPECT_EQ(deleted, std::vector<int>{4102});
    EXPECT_EQ(events, (std::vector<QString>{"started", "succeeded"}));
    EXPECT_EQ(cacheClears, 1);
    EXPECT_EQ(reads.size(), readsBefore + 1);

    answerStatus = 404;
    // Answers the read that the successful delete started, so that row 0 exists for the failing
    // delete.
    Answer({Card(4101, "Work")});
    screen->DeleteCard(0);
    EXPECT_EQ(events.back(), QStringLiteral("failed"));
    // Still the one from the first delete; a refused delete leaves the cache alone.
    EXPECT_EQ(cacheClears, 1);
}

TEST_F(MyCardsPresenterVMTest, ANewDefaultLeavesEditModeOnlyWhenItSucceeds) {
    Open(Mode::AdministrateCards);
    Answer({Card(4101, "Work", true), Card(4102, "Home")});
    screen->FooterButtonVM->OnClickAction();
    answerStatus = 500;
    screen->SetCardAsDefault(1);
    EXPECT_EQ(events, (std::vector<QString>{"started", "failed"}));
    // Edit mode outlasts the failure, so the same row can be tried again below.
    EXPECT_TRUE(screen->IsEditMode().Value());

    answerStatus = 200;
    screen->SetCardAsDefault(1);
    // The id is there twice because the refused try was sent as well.
    EXPECT_EQ(defaults, (std::vector<int>{4102, 4102}));
    EXPECT_FALSE(screen->IsEditMode().Value());
}

TEST_F(MyCardsPresenterVMTest, TheNewestReadWinsAndRowsReadInEditModeComeUpEditable) {
    Open(Mode::AdministrateCards);
    Answer({Card(4101, "Work")});
    screen->FooterButtonVM->OnClickAction();
    screen->UpdateCardList();
    // Kept aside because reads.back() moves on with the next UpdateCardList.
    const auto older = reads.back();
    screen->UpdateCardList();
    Answer({Card(4102, "Home"), Card(4103, "Travel")});
    // The older read answers last; its card 4199 must not replace the two rows already shown.
    older->OnNext({Card(4199, "Stale")});
    ASSERT_EQ(screen->Rows().Rows().size(), 2u);
    EXPECT_EQ(screen->Rows().Rows()[0]->TokenId.Value(), 4102);
    // These rows were made after edit mode began and have to take it over.
    EXPECT_EQ(screen->Rows().Rows()[1]->EditState.Value(), PaymentCardControlEditState::Enabled);
}

TEST_F(MyCardsPresenterVMTest, AFailedReadShowsTheErrorAndItsRetryEmptiesTheCacheFirst) {
    Open(Mode::AdministrateCards);
    reads.back()->OnError(std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_EQ(screen->LoadingControl()->LoadingState.Value(), ProgressLoadingState::Error);
    // The first pair of parentheses fetches the action, the second runs it. The new read is left
    // unanswered, so the state stays at Loading.
    screen->LoadingControl()->RetryClickAction.Value()();
    EXPECT_EQ(cacheClears, 1);
    EXPECT_EQ(screen->LoadingControl()->LoadingState.Value(), ProgressLoadingState::Loading);
}

}  // namespace
}  // namespace varnholm
