#pragma once

#include "platform/rx/Disposable.h"
#include "services/backend/SecurityModels.h"
#include "shell/screens/Presenter.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace varnholm {

/// The home screen, the root of the stack: the waiting-time ticker, the notice tile and the
/// service tiles. While shown it keeps the followed flights fresh; every appearance is announced
/// on the event bus; and it keeps the last forecast drawn for each checkpoint.
class TravelPresenter : public Presenter {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds FollowedFlightsRefresh{30};

    /// The last forecast list drawn for each checkpoint, for as long as the screen object lives.
    std::map<QString, std::vector<std::shared_ptr<SecurityForecast>>> CachedSecurityForecasts;

    std::optional<QString> AnalyticsName() const override { return QStringLiteral("Travel"); }
    /// Announces the home screen on the event bus.
    void Init() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override { refresh_.Dispose(); }

private:
    rx::SerialDisposable refresh_;
};

}  // namespace varnholm
