/*
 * Times five reads of the backend client and logs how each one ended. Start hands each observable
 * to Measure, which subscribes at once without waiting for the previous read. The subscriptions
 * live in `calls_`, because their callbacks use this object's counters and clock.
 */
#include "services/backend/TrevalisAPITest.h"

#include "services/backend/TrevalisAPI.h"
#include "shell/util/Debug.h"

namespace varnholm {

TrevalisAPITest::TrevalisAPITest(std::shared_ptr<const TrevalisAPI> api, const Clock& clock)
    : api_(std::move(api)), clock_(clock) {}

template <class T>
void TrevalisAPITest::Measure(const char* name, const T& observable) {
    const Clock::Duration started = clock_.Elapsed();
    auto received = std::make_shared<bool>(false);
    const QString label = QString::fromLatin1(name);
    // Serves as both error and completion handler, since a subscription ends in just one of them.
    // Success means that a value arrived, even an empty list. The cast to double keeps the
    // fraction: 450 ms gives 0.45, not 0.
    const auto end = [this, started, received, label] {
        const double seconds = double((clock_.Elapsed() - started).count()) / 1000.0;
        ++finished_;
        if (!*received) {
            ++failed_;
            Debug::LogErrorFormat(QStringLiteral("TrevalisAPITest: {0} request failed. Request duration: {1} sec."),
                                  {label, QString::number(seconds)});
            return;
        }
        Debug::LogFormat(QStringLiteral("TrevalisAPITest: {0} took {1} sec."), {label, QString::number(seconds)});
    };
    observable.Subscribe(
        calls_, [received](const auto&) { *received = true; }, [end](rx::Error) { end(); }, end);
}

// The counters are not reset, so a second run adds its five reads to the first.
void TrevalisAPITest::Start() {
    Debug::Log(QStringLiteral("TrevalisAPITest: Testing the backend client"));
    Measure("GetClickAndCollectStores", api_->GetClickAndCollectStores());
    Measure("GetPreOrderStores", api_->GetPreOrderStores());
    Measure("GetServices", api_->GetServices());
    Measure("GetServiceCategories", api_->GetServiceCategories());
    Measure("GetNews", api_->GetNews());
}

}  // namespace varnholm
