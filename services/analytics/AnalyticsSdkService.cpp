/*
 * Passes screen views, events and purchases on to the device's analytics SDK. The constructor
 * starts the dependency check, whose answer sets the one flag that the reporting methods test
 * first. Once it is set, each report becomes a single SDK call. Events, transactions and items get
 * a name built through SanitizeString plus parameters under the header's keys, while a screen name
 * is handed over as it is.
 */
#include "services/analytics/AnalyticsSdkService.h"

#include "shell/util/Debug.h"

#include <QRegularExpression>

#include <cstdint>

namespace varnholm {

AnalyticsSdkService::AnalyticsSdkService(device::AnalyticsSdk& sdk) : sdk_(sdk) {
    // The check answers on the main thread; reports before it are dropped, not queued.
    readinessCheck_ = sdk_.CheckDependencies().Subscribe(
        [this](device::AnalyticsDependencyStatus status) {
            // Available is the one status that opens the gate; after another status or an error
            // _ready stays false and later reports are dropped too. Nothing sets it back once it
            // is true.
            if (status == device::AnalyticsDependencyStatus::Available) {
                _ready = true;
            } else {
                Debug::LogErrorFormat(QStringLiteral("AnalyticsSdkService: Could not resolve all dependencies: {0}"),
                                      {device::ToString(status)});
            }
        },
        [](rx::Error error) {
            // The error arrives as a stored exception, so it is rethrown to get at its message;
            // the last handler takes whatever does not derive from std::exception.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                Debug::LogErrorFormat(QStringLiteral("AnalyticsSdkService: Could not check dependencies: {0}"),
                                      {QString::fromUtf8(exception.what())});
            } catch (...) {
                Debug::LogError(QStringLiteral("AnalyticsSdkService: Could not check dependencies"));
            }
        });
}

void AnalyticsSdkService::ScreenView(const QString& screenName) {
    if (IsReady()) {
        sdk_.SetCurrentScreen(screenName, screenName);
    }
}

void AnalyticsSdkService::SendEvent(const AnalyticsEvent& e) {
    if (!IsReady()) {
        return;
    }
    // Category "Shop" and action "Add Item" give "Shop_AddItem"; a label "Gate 12" then makes it
    // "Shop_AddItem_Gate 12". The parameters keep the texts as they came.
    QString name = SanitizeString(e.Category + QLatin1Char('_') + e.Action);
    std::vector<device::AnalyticsParameter> parameters{{Category, e.Category}, {Action, e.Action}};
    if (e.Label) {
        parameters.push_back({Label, *e.Label});
        name += QLatin1Char('_') + *e.Label;  // the label goes in as it is
    }
    // Asks whether a value is present, not whether it is non-zero, so a value of 0 is still sent.
    if (e.Value) {
        parameters.push_back({Value, std::int64_t(*e.Value)});
    }
    sdk_.LogEvent({name, parameters});
}

void AnalyticsSdkService::SendTransactionEvent(const AnalyticsTransactionEvent& t) {
    if (!IsReady()) {
        return;
    }
    // The price stays in cents: 12.50 is sent as 1250, and the currency travels beside it.
    sdk_.LogEvent({SanitizeString(QStringLiteral("Transaction_") + t.Affiliation),
                   {{TransactionId, t.TransactionId},
                    {Affiliation, t.Affiliation},
                    {Price, std::int64_t(t.PriceInCents)},
                    {Tax, std::int64_t(t.Tax)},
                    {Currency, t.Currency}}});
}

void AnalyticsSdkService::SendTransactionItem(const AnalyticsTransactionItem& i) {
    if (!IsReady()) {
        return;
    }
    // The name "Ice Tea" gives "TransactionItem_IceTea". TransactionId is what ties the item to
    // its transaction, as the two are separate events.
    sdk_.LogEvent({SanitizeString(QStringLiteral("TransactionItem_") + i.Name),
                   {{TransactionId, i.TransactionId},
                    {Name, i.Name},
                    {Price, std::int64_t(i.PriceInCents)},
                    {Quantity, std::int64_t(i.Quantity)},
                    {ItemCode, i.ItemCode},
                    {Currency, i.Currency}}});
}

QString AnalyticsSdkService::SanitizeString(const QString& name) {
    static const QRegularExpression allowed(QStringLiteral("[a-zA-Z0-9-_]+"));
    QString compact = name.trimmed();
    compact.remove(QLatin1Char(' '));
    QString kept;
    // Each match is one run of allowed characters, and the runs are joined without a gap:
    // "Café-Bar 2" becomes "Café-Bar2", then "Caf" and "-Bar2", so "Caf-Bar2". A name with no
    // allowed character gives an empty string.
    for (auto match = allowed.globalMatch(compact); match.hasNext();) {
        kept += match.next().captured();
    }
    return kept;
}

}  // namespace varnholm
