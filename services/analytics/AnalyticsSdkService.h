#pragma once

#include "platform/device/AnalyticsSdk.h"
#include "services/analytics/IAnalyticsService.h"

#include "platform/rx/Disposable.h"

namespace varnholm {

/// The sink that forwards to the platform's analytics SDK once the SDK reports itself ready. What
/// arrives before that is dropped, not queued.
class AnalyticsSdkService final : public IAnalyticsService {
public:
    static constexpr auto Category = "category";
    static constexpr auto Action = "action";
    static constexpr auto Label = "label";
    static constexpr auto Value = "value";
    static constexpr auto TransactionId = "transactionId";
    static constexpr auto Affiliation = "affiliation";
    static constexpr auto Price = "price";
    static constexpr auto Tax = "tax";
    static constexpr auto Currency = "currency";
    static constexpr auto Name = "name";
    static constexpr auto Quantity = "quantity";
    static constexpr auto ItemCode = "itemCode";

    /// Starts the SDK's readiness check; `sdk` outlives this service.
    explicit AnalyticsSdkService(device::AnalyticsSdk& sdk);

    void ScreenView(const QString& screenName) override;
    void SendEvent(const AnalyticsEvent& analyticsEvent) override;
    void SendTransactionEvent(const AnalyticsTransactionEvent& transactionEvent) override;
    void SendTransactionItem(const AnalyticsTransactionItem& transactionItem) override;

    bool IsReady() const { return _ready; }

    /// Trims, drops blanks and keeps only ASCII letters, digits, "-" and "_".
    static QString SanitizeString(const QString& name);

private:
    device::AnalyticsSdk& sdk_;
    bool _ready = false;
    rx::Disposable readinessCheck_;
};

}  // namespace varnholm
