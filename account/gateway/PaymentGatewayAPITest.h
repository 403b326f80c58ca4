#pragma once

#include "account/gateway/PaymentGatewayAPI.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"

#include <memory>

namespace varnholm {

/// A developer's check of the gateway account: when placed in a scene it asks for the three hosted
/// forms once and logs how each went. The app never places it; it uses the running app's client.
class PaymentGatewayAPITest : public scene::Component {
    Q_OBJECT

public:
    static constexpr const char* Language = "FI";
    static constexpr int Amount = 990;
    static constexpr const char* Currency = "EUR";
    static constexpr const char* OrderId = "FakeId";
    static constexpr const char* Description = "Test card payment";

    /// The client to check; the running app's when none is set.
    void SetApi(std::shared_ptr<const PaymentGatewayAPI> api) { api_ = std::move(api); }
    /// Runs the three form requests in order.
    void StartTests();

protected:
    void OnStarted() override;
    void OnDestroying() override { running_.Clear(); }

private:
    void RunTest(const QString& methodName, const rx::Observable<PaymentGatewayAPI::FormAddress>& request);

    std::shared_ptr<const PaymentGatewayAPI> api_;
    rx::CompositeDisposable running_;
};

}  // namespace varnholm
