/*
 * Builds the surroundings that the parking view models run in and lets a test play the backend,
 * the user and the clock. The constructor fills a parking environment with callbacks that record
 * what was asked and answer from subjects or from stored values. A test creates a view model,
 * which starts its reads, then pushes replies and inspects the recorded calls, popups and cart.
 * Since reads answer through the fixture's members, a test can change them between two loads.
 * Builders supply halls, prices and a profile with fixed values.
 */
#pragma once

#include "account/cart/ShoppingCart.h"
#include "parking/common/ParkingEnvironment.h"
#include "platform/rx/Return.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Take.h"
#include "platform/time/Clock.h"
#include "services/models/Order.h"
#include "services/session/UserProfileData.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/popups/MultiChoicePopupVM.h"

#include <gtest/gtest.h>

#include <memory>

namespace varnholm::testing {

/// One app's registry for the parking models: a cart, a popup host whose popups the test
/// answers, the app's texts, and a parking environment whose replies the test sends by hand.
class ParkingFixture : public ::testing::Test {
protected:
    // Held by shared pointer so that a test can keep the subject of an earlier read after a newer
    // read has replaced the member.
    template <class T>
    using Reply = std::shared_ptr<rx::Subject<T>>;
    using Halls = parking::ParkingEnvironment::List<ParkingHall>;
    using Prices = parking::ParkingEnvironment::List<ParkingPrice>;

    // The callbacks capture this fixture and read its members when called, so values set after
    // construction still count.
    ParkingFixture() {
        registry_.Place(std::make_shared<LocalizationManager>(texts_));
        registry_.Place(std::make_shared<FormatManager>(texts_));
        registry_.Place(viewManager_);
        registry_.Place(overlay_);
        OverlayManager::Environment popups;
        // Records the popup and makes no view; tests answer through the view model instead.
        popups.buildView = [this](const ViewModelPtr& popup) -> QObject* {
            shown_.push_back(popup);
            return nullptr;
        };
        popups.makeMessagePopup = [] {
            return std::make_shared<MultiChoicePopupVM>(QString(), QStringLiteral("Generic.Button.Ok"));
        };
        overlay_->SetEnvironment(popups);
        parking::ParkingEnvironment environment;
        // Halls, sheet and configuration are cached reads: once answered, they answer at once.
        environment.halls = [this] { return halls_ ? rx::Return(*halls_) : hallsReply_->AsObservable() | rx::Take(1); };
        environment.iconSheet = [this] {
            return sheet_ ? rx::Return(*sheet_) : sheetReply_->AsObservable() | rx::Take(1);
        };
        // A fresh subject for each read, with the start time noted. Replies to an overtaken load
        // and to the current one can thus be told apart, and a push reaches the newest read alone.
        environment.prices = [this](const QDateTime& start) {
            priceStarts_.push_back(start);
            pricesReply_ = std::make_shared<rx::Subject<Prices>>();
            return pricesReply_->AsObservable() | rx::Take(1);
        };
        environment.parkingConfig = [this] {
            return config_ ? rx::Return(*config_) : configReply_->AsObservable() | rx::Take(1);
        };
        // Unlike prices, the reads share one subject, so a read that got no answer does not keep a
        // later one from being answered.
        environment.premiumLanePrice = [this] {
            ++premiumReads_;
            return premiumReply_->AsObservable() | rx::Take(1);
        };
        environment.maintenance = [this] {
            ++maintenanceChecks_;
            return maintenanceReply_->AsObservable() | rx::Take(1);
        };
        // A fresh subject per request, so a test must push through orderReply_ after the request
        // was made.
        environment.order = [this](int orderId) {
            orderRequests_.push_back(orderId);
            orderReply_ = std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
            return orderReply_->AsObservable() | rx::Take(1);
        };
        environment.isLoggedIn = [this] { return loggedIn_; };
        environment.profile = [this] { return profile_.AsObservable(); };
        // No email without a profile, which is the state a test starts in.
        environment.userEmail = [this] {
            return profile_.Value() ? std::optional(profile_.Value()->Email) : std::nullopt;
        };
        // Device time and timers come from the same manual clock, so both stand still until a test
        // moves it.
        environment.deviceUtcNow = [this] { return clock_.UtcNow(); };
        environment.clock = &clock_;
        environment.screenView = [this](const QString& name) { screenViews_.push_back(name); };
        // Each call puts a new result into checkout_, which the test then closes itself. Of the
        // arguments, just the terms are kept.
        environment.openCheckout = [this](const QString&, const QString& terms,
                                          const std::shared_ptr<PaymentCardControlVM>&) {
            checkoutTerms_.push_back(terms);
            checkout_ = AsyncPopupResult<PopupResult>::Create();
            return checkout_;
        };
        registry_.Place(std::make_shared<parking::ParkingEnvironment>(environment));
    }

    std::shared_ptr<ShoppingCart> Cart() { return ShoppingCart::Instance(); }

    static std::shared_ptr<ParkingHall> Hall(const QString& name, bool carWash) {
        auto hall = std::make_shared<ParkingHall>();
        hall->Name = name;
        hall->WalkToTerminal1 = QStringLiteral("2 min");
        hall->WalkToTerminal2 = QStringLiteral("6 min");
        // Each pair is a gross price and the VAT in it: 2500 * 24 / 124 is 483.9, entered as 484.
        // Without car wash the map stays empty.
        if (carWash) {
            hall->CarWash[CarWashType::Interior] = {1900, 368};
            hall->CarWash[CarWashType::Exterior] = {1500, 290};
            hall->CarWash[CarWashType::Combined] = {2500, 484};
        }
        return hall;
    }

    // One price row, valid for one hall and one number of days. It is bookable unless the caller
    // says otherwise.
    static std::shared_ptr<ParkingPrice> Price(const QString& hall, int days, Cents price,
                                               Availability availability = Availability::Free) {
        auto row = std::make_shared<ParkingPrice>();
        row->ParkingHall = hall;
        row->Duration = days;
        row->Price = price;
        row->VatAmount = price * 24 / 124;
        row->DefaultPrice = price;
        row->Availability = availability;
        return row;
    }

    // The bytes are no real picture, so this suits code that passes the sheet on without decoding
    // it.
    static SpriteSheetData Sheet() {
        SpriteSheetData sheet;
        sheet.Data = QByteArray("png bytes");
        for (const char* name : {"parking-area-1.png", "parking-area-2.png", "parking-area-3.png"}) {
            sheet.SpriteMap.sprites.push_back({QString::fromLatin1(name), {0, 0, 32, 32}});
        }
        return sheet;
    }

    // Builds the profile without signing anybody in; a test sets it on profile_ itself.
    static std::shared_ptr<UserProfileData> Profile() {
        auto profile = std::make_shared<UserProfileData>();
        profile->FirstNames = QStringLiteral("Aino");
        profile->LastName = QStringLiteral("Virtanen");
        profile->Email = QStringLiteral("aino@example.test");
        profile->PhoneNumber = QStringLiteral("+358 40 123 4567");
        profile->VehicleLicensePlateNumber = QStringLiteral("ABC-123");
        return profile;
    }

    /// Answers the sources of the hall list's latest load.
    void AnswerLoad(const Halls& halls, const Prices& prices, std::uint32_t leadSeconds = 2 * 3600) {
        // Stored before anything is pushed: a reload started by these replies then finds halls,
        // sheet and configuration ready and waits for prices alone.
        halls_ = halls;
        sheet_ = Sheet();
        auto config = std::make_shared<ParkingConfig>();
        config->PreBookingTimeLimit = leadSeconds;
        config_ = config;
        hallsReply_->OnNext(halls);
        sheetReply_->OnNext(Sheet());
        configReply_->OnNext(config);
        // Prices go last and complete the load. If the configured lead time then resets the
        // period, a second load starts and leaves a new subject in pricesReply_, which the test
        // has to answer itself.
        pricesReply_->OnNext(prices);
    }

    /// The newest popup view model shown, of type T.
    template <class T>
    std::shared_ptr<T> Shown() {
        // Looks at the last popup alone: null when nothing was shown, and also when the newest one
        // has another type.
        return shown_.empty() ? nullptr : std::dynamic_pointer_cast<T>(shown_.back());
    }

    // Declared first because the registry and the view manager are built from it, and members are
    // built in the order of declaration.
    ManualClock clock_{QDateTime(QDate(2026, 6, 15), QTime(10, 0), QTimeZone::utc())};
    ManagerRegistry registry_{clock_};
    AppTexts texts_;
    std::shared_ptr<ViewManager> viewManager_ = std::make_shared<ViewManager>(clock_);
    // Has to follow viewManager_, which it is built with.
    std::shared_ptr<OverlayManager> overlay_ = std::make_shared<OverlayManager>(viewManager_);
    std::vector<ViewModelPtr> shown_;

    Reply<Halls> hallsReply_ = std::make_shared<rx::Subject<Halls>>();
    Reply<SpriteSheetData> sheetReply_ = std::make_shared<rx::Subject<SpriteSheetData>>();
    // The first price read replaces this subject, so a value pushed before that read reaches
    // nobody.
    Reply<Prices> pricesReply_ = std::make_shared<rx::Subject<Prices>>();
    Reply<std::shared_ptr<ParkingConfig>> configReply_ =
        std::make_shared<rx::Subject<std::shared_ptr<ParkingConfig>>>();
    Reply<std::shared_ptr<PremiumLanePriceResponse>> premiumReply_ =
        std::make_shared<rx::Subject<std::shared_ptr<PremiumLanePriceResponse>>>();
    Reply<std::optional<bool>> maintenanceReply_ = std::make_shared<rx::Subject<std::optional<bool>>>();
    // Empty means not answered yet: the read then waits for its subject. The same holds for sheet_
    // and config_.
    std::optional<Halls> halls_;
    std::optional<SpriteSheetData> sheet_;
    std::optional<std::shared_ptr<ParkingConfig>> config_;
    rx::ReactiveProperty<std::shared_ptr<UserProfileData>> profile_;
    Reply<std::shared_ptr<Order>> orderReply_ = std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
    std::vector<int> orderRequests_;
    bool loggedIn_ = true;
    std::vector<QDateTime> priceStarts_;
    std::vector<QString> screenViews_;
    std::vector<QString> checkoutTerms_;
    // Null until a checkout has been opened.
    std::shared_ptr<AsyncPopupResult<PopupResult>> checkout_;
    int premiumReads_ = 0;
    int maintenanceChecks_ = 0;
};

}  // namespace varnholm::testing
