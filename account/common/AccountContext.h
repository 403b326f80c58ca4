#pragma once

#include "account/common/IAccountBackend.h"
#include "account/common/IAccountSession.h"
#include "platform/time/Clock.h"
#include "services/session/RequestSet.h"
#include "shell/localisation/LocalizationPackage.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace varnholm {

/// The sign-up analytics events ("Sign Up" / "click", "submit", "submit" "success", "submit" "failed").
enum class SignUpEvent { ButtonClicked, Submit, Successful, Failed };

/// What the account screens use of the app: its clock and texts, the backend, the session, and the
/// screens of other features that the account menu opens. The app owns it and every part of it,
/// and it outlives the screens.
struct AccountContext {
    Clock& clock;
    const LocalizationPackage& texts;
    IAccountBackend& backend;
    IAccountSession& session;
    std::function<void(SignUpEvent)> signUpAnalytics;
    /// Opens an address in the external browser.
    std::function<void(const QUrl&)> openExternal;
    /// The receipts list, pushed above the account menu.
    std::function<void()> openReceipts;
    /// The saved cards in their administration mode.
    std::function<void()> openCards;
    /// The premium-lane voucher of an order.
    std::function<void(const std::shared_ptr<Order>&)> openVoucher;
    /// Drops an order from the orders repository, so that the receipts list fetches it.
    std::function<void(int orderId)> forgetOrder;
    /// Requests that finish whoever is still watching (storing a login); they end with the app.
    RequestSet work;

    /// The localised text of a key when it is a well-formed absolute address; else an empty address.
    QUrl AbsoluteUrl(const QString& key) const;
};

/// The account context of the running app; null outside one.
std::shared_ptr<AccountContext> RunningAccountContext();

}  // namespace varnholm
