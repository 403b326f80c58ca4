#pragma once

#include "travel/security/ForecastGraphBase.h"

#include <QDateTime>

namespace varnholm {

/// The forecast graph on a followed departure's card: the terminal and date above the curve,
/// scrolled to the boarding time and marked there when the forecast covers that day.
class ForecastGraphCard : public ForecastGraphBase {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* securityAreaText MEMBER _securityAreaText REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* securityAreaDateTimeRoot MEMBER _securityAreaDateTimeRoot REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* notAvailableText MEMBER _notAvailableText REQUIRED)

public:
    /// `boarding` is in airport local time.
    void Init(const QString& terminal, TravelPresenter* home, const QDateTime& boarding);

protected:
    void HandleDownloadedForecasts(const SecurityForecastList& list, const QString& terminal) override;

private:
    widgets::TextElement* _securityAreaText = nullptr;
    scene::SceneObject* _securityAreaDateTimeRoot = nullptr;
    scene::SceneObject* _notAvailableText = nullptr;
    QDateTime _boarding;
};

}  // namespace varnholm
