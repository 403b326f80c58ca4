#include "services/analytics/AnalyticsSdkService.h"

#include "shell/util/Debug.h"

#include <QRegularExpression>

namespace varnholm {

AnalyticsSdkService::AnalyticsSdkService(device::AnalyticsSdk& sdk) : sdk_(sdk) {
    sdk_.CheckAndFixDependencies([ready = std::weak_ptr(_ready)](const QString& status, std::exception_ptr failure) {
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& exception) {
                Debug::LogErrorFormat(QStringLiteral("AnalyticsSdkService: Could not check dependencies: {0}"),
                                      {QString::fromUtf8(exception.what())});
            } catch (...) {
                Debug::LogError(QStringLiteral("AnalyticsSdkService: Could not check dependencies"));
            }
            return;
        }
        if (status != QLatin1String("available")) {
            Debug::LogErrorFormat(QStringLiteral("AnalyticsSdkService: Could not resolve all dependencies: {0}"),
                                  {status});
            return;
        }
        if (const auto flag = ready.lock()) {
            flag->store(true);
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
    QString name = SanitizeString(e.Category + QLatin1Char('_') + e.Action);
    device::AnalyticsSdk::Parameters parameters{{Category, e.Category}, {Action, e.Action}};
    if (e.Label) {
        parameters.emplace_back(Label, *e.Label);
        name += QLatin1Char('_') + *e.Label;  // the label goes in as it is
    }
    if (e.Value) {
        parameters.emplace_back(Value, qint64(*e.Value));
    }
    sdk_.LogEvent(name, parameters);
}

void AnalyticsSdkService::SendTransactionEvent(const AnalyticsTransactionEvent& t) {
    if (!IsReady()) {
        return;
    }
    sdk_.LogEvent(SanitizeString(QStringLiteral("Transaction_") + t.Affiliation), {{TransactionId, t.TransactionId},
                                                                                   {Affiliation, t.Affiliation},
                                                                                   {Price, qint64(t.PriceInCents)},
                                                                                   {Tax, qint64(t.Tax)},
                                                                                   {Currency, t.Currency}});
}

void AnalyticsSdkService::SendTransactionItem(const AnalyticsTransactionItem& i) {
    if (!IsReady()) {
        return;
    }
    sdk_.LogEvent(SanitizeString(QStringLiteral("TransactionItem_") + i.Name), {{TransactionId, i.TransactionId},
                                                                                {Name, i.Name},
                                                                                {Price, qint64(i.PriceInCents)},
                                                                                {Quantity, qint64(i.Quantity)},
                                                                                {ItemCode, i.ItemCode},
                                                                                {Currency, i.Currency}});
}

QString AnalyticsSdkService::SanitizeString(const QString& name) {
    static const QRegularExpression allowed(QStringLiteral("[a-zA-Z0-9-_]+"));
    QString compact = name.trimmed();
    compact.remove(QLatin1Char(' '));
    QString kept;
    for (auto match = allowed.globalMatch(compact); match.hasNext();) {
        kept += match.next().captured();
    }
    return kept;
}

}  // namespace varnholm
