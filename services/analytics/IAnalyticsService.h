#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsTransactionEvent.h"

namespace varnholm {

/// A receiver of analytics reports. Called on the main thread.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void ScreenView(const QString& screenName) = 0;
    virtual void SendEvent(const AnalyticsEvent& analyticsEvent) = 0;
    virtual void SendTransactionEvent(const AnalyticsTransactionEvent& transactionEvent) = 0;
    virtual void SendTransactionItem(const AnalyticsTransactionItem& transactionItem) = 0;
};

}  // namespace varnholm
