#include "account/gateway/PaymentGatewayAPITest.h"

#include "platform/rx/Take.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {

namespace {

// A merchant site's return pages; the gateway only echoes them back into the form.
const QString kSuccessUrl = QStringLiteral("https://shop.varnholm.example/card/success");
const QString kFailureUrl = QStringLiteral("https://shop.varnholm.example/card/failure");
const QString kCancelUrl = QStringLiteral("https://shop.varnholm.example/card/cancel");

}  // namespace

void PaymentGatewayAPITest::OnStarted() {
    Debug::Log(QStringLiteral("PaymentGatewayAPITest: Starting tests"));
    StartTests();
}

void PaymentGatewayAPITest::StartTests() {
    if (!api_) {
        ManagerRegistry* registry = ManagerRegistry::Current();
        api_ = registry ? registry->Find<PaymentGatewayAPI>() : nullptr;
    }
    if (!api_) {
        Debug::LogError(QStringLiteral("PaymentGatewayAPITest StartTests: No gateway client"));
        return;
    }
    const QString language = QString::fromLatin1(Language);
    RunTest(QStringLiteral("FormAddCard"), api_->FormAddCard(kSuccessUrl, kFailureUrl, kCancelUrl, language));
    RunTest(QStringLiteral("FormPayWithCard"),
            api_->FormPayWithCard(kSuccessUrl, kFailureUrl, kCancelUrl, language, Amount, QString::fromLatin1(Currency),
                                  QString::fromLatin1(OrderId), QString::fromLatin1(Description)));
    RunTest(QStringLiteral("FormAddAndPayWithCard"),
            api_->FormAddAndPayWithCard(kSuccessUrl, kFailureUrl, kCancelUrl, language, Amount,
                                        QString::fromLatin1(Currency), QString::fromLatin1(OrderId),
                                        QString::fromLatin1(Description)));
}

void PaymentGatewayAPITest::RunTest(const QString& methodName,
                                    const rx::Observable<PaymentGatewayAPI::FormAddress>& request) {
    Debug::LogFormat(QStringLiteral("PaymentGatewayAPITest: Running test for method {0}"), {methodName});
    const Clock* clock = GetScene() ? &GetScene()->GetClock() : nullptr;
    const Clock::Duration started = clock ? clock->Elapsed() : Clock::Duration::zero();
    const auto seconds = [clock, started] {
        const auto now = clock ? clock->Elapsed() : started;
        return QString::number(std::chrono::duration<double>(now - started).count(), 'f', 2);
    };
    (request | rx::Take(1)).Subscribe(running_, [methodName, seconds](const PaymentGatewayAPI::FormAddress& address) {
        if (address) {
            Debug::LogFormat(
                QStringLiteral("PaymentGatewayAPITest: {0} request complete. Request duration: {1} sec.\nData: {2}"),
                {methodName, seconds(), *address});
        } else {
            Debug::LogErrorFormat(
                QStringLiteral("PaymentGatewayAPITest: {0} request failed. Request duration: {1} sec."),
                {methodName, seconds()});
        }
    });
}

}  // namespace varnholm
