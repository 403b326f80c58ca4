/*
 * Drives the lounge booking tab of the store page from opening to checkout, with store and ticket
 * replies sent by hand. A test opens a Service, answers its store and tickets in the order it
 * wants to examine, picks a day and time, and presses the plus buttons. Results are read from the
 * ticket rows, the footer, the cart and the values recorded by the environment callbacks. Days and
 * times are chosen in airport time, which is UTC+3 in June, while the cart holds UTC. The helpers
 * that change something settle the harness before they return.
 */
#include "shopping/lounge/LoungeProductView.h"
#include "shopping/lounge/LoungeShoppingController.h"
#include "shopping/services/ServicePresenter.h"
#include "tests/shopping/ShoppingFixture.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/Subject.h"

namespace varnholm::testing {
namespace {

using shopping::LoungeProductView;
using shopping::LoungeShoppingController;
using shopping::ServicePresenter;
using StoreReply = rx::Subject<std::shared_ptr<LoungeStore>>;

// The year has to match the one in Choose, since chosen days are compared with these dates.
QDateTime Utc(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}

/// The store page on a lounge's booking tab, the lounge's store and tickets answered by hand.
class LoungeBookingTest : public ShoppingFixture {
protected:
    LoungeBookingTest() {
        // Placed before the page is built, so that the page and the tests work on the same cart.
        registry_.Place(cart_);
        // Reads the field at each call, so a test can log in halfway through by changing it.
        environment_->isLoggedIn = [this] { return loggedIn_; };
        environment_->openLoungeCheckout = [this](const QString& title, const QString& terms,
                                                  const std::shared_ptr<PaymentCardControlVM>&) {
            ++checkouts_;
            checkoutTitle_ = title;
            termsUrl_ = terms;
        };
        environment_->openLoginForStorePage = [this] { ++logins_; };
        page_ = dynamic_cast<ServicePresenter*>(BuildScreen(&ServicePresenter::staticMetaObject));
        page_->Object()->SetActive(true);
        panel_ = page_->Object()->FindDescendant(u"LoungeContent")->GetComponent<LoungeShoppingController>();
    }

    /// A lounge open 07:00-21:00 airport time (summer, UTC+3) from 1 June with these places per day.
    std::shared_ptr<Service> Lounge(const QString& id, std::vector<int> places, int openHourUtc = 4) {
        // Each lounge has its own reply stream, so a test can answer two lounges in either order
        // or answer one late.
        auto reply = std::make_shared<StoreReply>();
        storeReplies_[id] = reply;
        Service::StoreFetchers fetchers;
        // The stream is looked up when the store is fetched, and the count lets a test tell a new
        // fetch from reused data.
        fetchers.lounge = [this, id](const QString&) {
            ++storeFetches_;
            return storeReplies_[id]->AsObservable();
        };
        auto about = std::make_shared<AirportService>();
        about->Id = id;
        about->Name = id;
        auto store = MakeStore(id, std::move(places), openHourUtc);
        return std::make_shared<Service>(about, store, fetchers);
    }
    static std::shared_ptr<LoungeStore> MakeStore(const QString& id, std::vector<int> places, int openHourUtc) {
        auto store = std::make_shared<LoungeStore>();
        store->StoreId = id;
        store->description = QStringLiteral("Quiet seats, showers and a buffet.");
        auto hours = std::make_shared<ServiceHours>();
        // Only the time of day matters: a lounge opening at 04:00 on this January date is expected
        // to open at 04:00 UTC on 1 June.
        hours->openingTime = Utc(1, 1, openHourUtc);
        hours->closingTime = Utc(1, 1, 18);
        store->serviceHours = {hours};
        store->availableSlots = std::make_shared<LoungeSlots>();
        store->availableSlots->startDate = Utc(6, 1, 0);
        // One entry per day counted from startDate, so {5, 2, 0} means 5 places on 1 June, 2 on 2
        // June and none on 3 June.
        store->availableSlots->counts = std::move(places);
        return store;
    }
    static std::shared_ptr<LoungeProduct> Ticket(int id, QString name, Cents price) {
        auto product = std::make_shared<LoungeProduct>();
        product->productId = id;
        product->storeId = QStringLiteral("north");
        product->name = std::move(name);
        // Prices are in cents: 3900 shows as 39.00 in the footer.
        product->price = price;
        return product;
    }

    void Open(const std::shared_ptr<Service>& lounge) {
        page_->Init(lounge, true, false);
        harness_.Settle();
    }
    void AnswerStore(const QString& id, std::vector<int> places, int openHourUtc = 4) {
        storeReplies_[id]->OnNext(MakeStore(id, std::move(places), openHourUtc));
        harness_.Settle();
    }
    void AnswerTickets() {
        // The order fixes the row numbers used with Plus: row 0 is Adult, row 1 is Child.
        productsReply_->OnNext({Ticket(1, "Adult", 3900), Ticket(2, "Child", 1900)});
        harness_.Settle();
    }
    void Choose(int day, QTime time) {
        panel_->Chooser()->VisitDate.SetValue(QDate(2026, 6, day));
        panel_->Chooser()->VisitTime.SetValue(time);
        harness_.Settle();
    }
    std::vector<LoungeProductView*> Rows() const {
        return page_->Object()->FindDescendant(u"Tickets")->GetComponent<shopping::ProductListView>()->LoungeRows();
    }
    // Looks the row up again for each press, so no pointer to a row is kept across a settle that
    // may rebuild the list. An index without a row throws from at.
    void Plus(int row, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The row's plus button, pressed as a tap would; a disabled one ignores it.
            Rows().at(row)->Object()->FindDescendant(u"Plus")->GetComponent<widgets::Button>()->Press();
            harness_.Settle();
        }
    }
    std::vector<int> Quantities() const {
        std::vector<int> result;
        for (LoungeProductView* row : Rows()) {
            result.push_back(row->ProductQuantity());
        }
        return result;
    }
    QString Footer(const char16_t* name) const {
        return page_->Object()->FindDescendant(name)->GetComponent<widgets::TextElement>()->Text();
    }
    bool NextEnabled() const { return panel_->NextButton()->IsEnabled.Value(); }

    std::shared_ptr<ShoppingCart> cart_ = std::make_shared<ShoppingCart>();
    ServicePresenter* page_ = nullptr;
    LoungeShoppingController* panel_ = nullptr;
    std::map<QString, std::shared_ptr<StoreReply>> storeReplies_;
    int storeFetches_ = 0;
    bool loggedIn_ = false;
    int checkouts_ = 0;
    QString checkoutTitle_;
    QString termsUrl_;
    int logins_ = 0;
};

TEST_F(LoungeBookingTest, ChosenDayCapsTheGuestsAndNextFillsTheCart) {
    Open(Lounge("north", {5, 2, 0}));
    EXPECT_TRUE(page_->Object()->FindDescendant(u"Footer")->IsActiveInHierarchy());
    AnswerTickets();
    AnswerStore("north", {5, 2, 0});
    // Nothing can be added before a day and a time are chosen.
    EXPECT_EQ(Footer(u"FooterAmount"), "0");
    EXPECT_FALSE(NextEnabled());
    // The press must have no effect, because without a chosen day there are no places to fill.
    Plus(0);
    EXPECT_EQ(Quantities(), (std::vector<int>{0, 0}));
    EXPECT_EQ(cart_->StartTime.Value(), Utc(6, 1, 4));  // the first day's opening hours
    EXPECT_EQ(cart_->EndTime.Value(), Utc(6, 1, 18));

    Choose(2, QTime(10, 0));  // 2 places; 10:00 airport time is 07:00 UTC in summer
    EXPECT_EQ(cart_->StartTime.Value(), Utc(6, 2, 7));
    // A chosen visit lasts three hours, here 07:00 to 10:00 UTC, whereas before the choice the
    // cart spanned the whole opening time.
    EXPECT_EQ(cart_->EndTime.Value(), Utc(6, 2, 10));
    EXPECT_TRUE(TextsUnder(page_->Object()).contains("2 places left on this day"));
    Plus(0);
    EXPECT_EQ(Footer(u"FooterAmount"), "1");
    EXPECT_TRUE(TextsUnder(page_->Object()).contains("guest"));
    // One adult already holds one of the 2 places, so the first press adds a child and the other
    // two are ignored.
    Plus(1, 3);  // only one more place is left
    EXPECT_EQ(Quantities(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(TextsUnder(page_->Object()).contains("guests"));
    // One adult at 39.00 and one child at 19.00.
    EXPECT_EQ(Footer(u"FooterPrice"), "58.00 €");
    EXPECT_TRUE(NextEnabled());
    Grab("LoungeBooking-TwoGuests");

    // A day with as many places as guests starts the quantities again; an offered day without
    // places, or a day the lounge does not offer, allows none.
    Choose(1, QTime(10, 0));
    EXPECT_EQ(Quantities(), (std::vector<int>{1, 1}));  // 5 places: the guests stay
    Choose(2, QTime(10, 15));
    EXPECT_EQ(Quantities(), (std::vector<int>{0, 0}));
    // 3 June is the third entry, with a count of 0; 9 June lies past the end of the three entries.
    // Both must read as zero places.
    for (const int day : {3, 9}) {
        Choose(day, QTime(10, 0));
        Plus(0);
        EXPECT_EQ(Quantities(), (std::vector<int>{0, 0})) << day;
        EXPECT_EQ(panel_->Slots()->Value(), 0) << day;
    }

    Choose(1, QTime(1, 30));  // 01:30 airport time on 1 June is 22:30 UTC on 31 May
    EXPECT_EQ(cart_->StartTime.Value(), Utc(5, 31, 22, 30));
    // Places go by the airport day, so the 5 of 1 June apply although the visit starts on 31 May
    // in UTC. Two adults fit, for 78.00.
    Plus(0, 2);
    EXPECT_EQ(Footer(u"FooterPrice"), "78.00 €");
    panel_->OnFooterClicked();  // logged out: the chooser, with the lines already in the cart
    EXPECT_EQ(logins_, 1);
    EXPECT_EQ(checkouts_, 0);
    EXPECT_EQ(cart_->ProductCount.Value(), 2);
    // Two guests with the same ticket make one line of quantity 2: ProductCount counts guests,
    // Products holds lines.
    EXPECT_EQ(cart_->Products().size(), 1u);
    loggedIn_ = true;
    // The same click now leads to checkout. It fills the cart again, which must replace the
    // earlier line or the count would reach 4.
    panel_->OnFooterClicked();
    EXPECT_EQ(checkouts_, 1);
    EXPECT_EQ(checkoutTitle_, "ShoppingCart.Title");
    EXPECT_TRUE(termsUrl_.startsWith("https://"));
    EXPECT_EQ(cart_->ProductCount.Value(), 2);  // replaced, not added again
}

TEST_F(LoungeBookingTest, AnotherLoungeStartsFromItsOwnHoursAndPlaces) {
    auto north = Lounge("north", {5, 5});
    Open(north);
    AnswerTickets();
    AnswerStore("north", {5, 5});
    Choose(1, QTime(12, 0));
    Plus(0, 2);
    // 12:00 airport time; this choice must not carry over to the second lounge.
    EXPECT_EQ(cart_->StartTime.Value(), Utc(6, 1, 9));

    // The second lounge opens at 08:00 airport time; the first one's reply arrives late.
    Open(Lounge("south", {3}, 5));
    // Taken now, so that the reply belonging to the second lounge can be sent later, after the
    // choice has been made.
    const std::shared_ptr<ProductsReply> southTickets = productsReply_;
    // The first lounge's 5 places are dropped as soon as the other one opens, before any reply has
    // come.
    EXPECT_EQ(panel_->Slots()->Value(), 0);
    // A reply for the lounge that was left must be ignored, so the date field stays hidden until
    // the second lounge answers.
    AnswerStore("north", {9, 9});
    EXPECT_FALSE(page_->Object()->FindDescendant(u"VisitDate")->IsActiveInHierarchy());
    AnswerStore("south", {3}, 5);
    // 05:00 UTC is this lounge's own opening time, not the 09:00 chosen for the first one.
    EXPECT_EQ(cart_->StartTime.Value(), Utc(6, 1, 5));
    EXPECT_EQ(cart_->EndTime.Value(), Utc(6, 1, 18));

    // Tickets that arrive after the choice are capped by the chosen day at once.
    Choose(1, QTime(9, 0));
    southTickets->OnNext({Ticket(1, "Adult", 3900)});
    harness_.Settle();
    // Five presses against the 3 places of 1 June stop at 3.
    Plus(0, 5);
    EXPECT_EQ(Quantities(), (std::vector<int>{3}));
}

TEST_F(LoungeBookingTest, FooterReadsZeroWhileTheListHoldsNoRows) {
    Open(Lounge("north", {5}));
    AnswerTickets();
    AnswerStore("north", {5});
    Choose(1, QTime(10, 0));
    Plus(0, 2);
    EXPECT_TRUE(NextEnabled());
    // Retrying the tickets empties the list while they load, and a failure keeps it empty.
    page_->Object()->FindDescendant(u"Tickets")->GetComponent<shopping::ProductListView>()->Init(page_->GetService());
    harness_.Settle();
    // The two guests chosen earlier must not linger in the footer or keep the next button enabled
    // once their rows are gone.
    EXPECT_EQ(Footer(u"FooterAmount"), "0");
    EXPECT_EQ(Footer(u"FooterPrice"), "0.00 €");
    EXPECT_FALSE(NextEnabled());
    productsReply_->OnError(std::make_exception_ptr(std::runtime_error("503")));
    // A subject that has failed delivers nothing more, so a fresh one is put in place for any
    // later request.
    productsReply_ = std::make_shared<ProductsReply>();
    harness_.Settle();
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(Footer(u"FooterAmount"), "0");
}

TEST_F(LoungeBookingTest, ALoungeWithoutABookableWindowShowsTheError) {
    Open(Lounge("north", {}));
    AnswerTickets();
    harness_.ExpectWarning(QStringLiteral("No bookable window"));
    // With no entry in the list there is no day to offer, so the panel shows its error and keeps
    // the date field hidden, even though the tickets have arrived.
    AnswerStore("north", {});
    ProgressView* progress = panel_->GetProgressView();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->ShowsError());
    EXPECT_FALSE(page_->Object()->FindDescendant(u"VisitDate")->IsActiveInHierarchy());
}

TEST_F(LoungeBookingTest, ReturningToTheSameLoungeKeepsTheChoice) {
    auto north = Lounge("north", {5});
    Open(north);
    AnswerTickets();
    AnswerStore("north", {5});
    Choose(1, QTime(10, 0));
    Plus(0);
    // Stands in for coming back from another screen while the page still shows the same lounge.
    page_->OnNavigatedBack(nullptr, {});
    harness_.Settle();
    // The single fetch is the one made by Open; a second would mean that returning had loaded the
    // lounge anew and put the chosen time and guests at risk.
    EXPECT_EQ(storeFetches_, 1);
    EXPECT_EQ(Quantities(), (std::vector<int>{1, 0}));
    EXPECT_EQ(panel_->Chooser()->VisitTime.Value(), QTime(10, 0));
}

}  // namespace
}  // namespace varnholm::testing
