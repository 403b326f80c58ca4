#pragma once

#include "account/common/AccountContext.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserData.h"

#include <functional>
#include <memory>

namespace varnholm {

class App;
class ViewFactory;
class BackendAccountServices;

/// The account screens inside the app: their context in the app's registry, their view mappings,
/// and the side menu's account entry (the chooser while logged out, else the account menu).
class AccountFeature {
public:
    struct Services {
        std::shared_ptr<TrevalisAPI> api;
        std::shared_ptr<UserData> user;
        std::shared_ptr<AnalyticsManager> analytics;
        /// The server-corrected UTC time; the app clock's when empty.
        std::function<QDateTime()> serverUtcNow;
        std::function<QString()> devicePushToken;
        QString appVersion;
        std::function<QString()> pictureFolder;
        /// The other features' screens that the account menu opens; an empty one does nothing.
        std::function<void()> openReceipts;
        std::function<void()> openCards;
        std::function<void(const std::shared_ptr<Order>&)> openVoucher;
        std::function<void(int orderId)> forgetOrder;
    };

    explicit AccountFeature(Services services);
    ~AccountFeature();
    AccountFeature(const AccountFeature&) = delete;
    AccountFeature& operator=(const AccountFeature&) = delete;

    /// Called from the app's feature registration, before the shell starts.
    void Register(App& app);
    /// What the side menu's account entry opens.
    void OpenAccount() const;
    /// Opens an address in the browser, signed in by a one-time token when logged in.
    void OpenUrlAsSignedIn(const QString& url, const QString& tokenParameter) const;

    /// The context of the screens; null before `Register`.
    const std::shared_ptr<AccountContext>& Context() const { return context_; }

private:
    Services services_;
    std::unique_ptr<BackendAccountServices> backend_;
    std::shared_ptr<AccountContext> context_;
};

/// Makes the account screens' components known to the templates ("import Varnholm.Account").
void RegisterAccountQmlTypes();

/// Registers which screen or page draws each account view model.
void AddAccountViewMappings(ViewFactory& factory);

}  // namespace varnholm
