#pragma once

#include <functional>

namespace varnholm {

class App;
class AccountFeature;
struct PaymentEnvironment;
namespace parking {
struct ParkingEnvironment;
}
namespace shopping {
struct ShoppingEnvironment;
}

/// The screens that one feature opens in another. Each feature names what it needs of the others
/// as hooks in its environment; these fill them in. `app` is called when a hook runs and gives the
/// running app (null while there is none), so that the hooks can be set before the app exists.
class FeatureLinks {
public:
    using RunningApp = std::function<App*()>;

    FeatureLinks(RunningApp app, const AccountFeature& account);

    /// Checkout and log-in from the lounge panel, receipts to parking, the map, the title bar's cart
    /// and search field, the signed-in hand-off and the receipt-opened event.
    void Link(shopping::ShoppingEnvironment& shopping) const;
    /// Checkout from the add-on sheet, and the log-in-or-sign-up chooser before the contact page.
    void Link(parking::ParkingEnvironment& parking) const;
    /// The receipt that checkout opens after paying, over home as the new root.
    void Link(PaymentEnvironment& payment) const;

    /// What the account menu opens in other features: the receipts list and the saved cards.
    static void OpenReceipts();
    static void OpenCards();

private:
    RunningApp app_;
    const AccountFeature& account_;
};

}  // namespace varnholm
