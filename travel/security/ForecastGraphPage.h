#pragma once

#include "travel/security/ForecastGraphBase.h"

namespace varnholm {

/// The forecast graph of a terminal tab: drawn, then scrolled to the airport's current time.
class ForecastGraphPage : public ForecastGraphBase {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* notAvailableText MEMBER _notAvailableText REQUIRED)

public:
    void Init(const QString& terminal, TravelPresenter* home);

protected:
    void HandleDownloadedForecasts(const SecurityForecastList& list, const QString& terminal) override;

private:
    scene::SceneObject* _notAvailableText = nullptr;
};

}  // namespace varnholm
